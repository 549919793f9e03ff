// The School with its whole cast, run headless as the game runs it, with the computer player
// playing, in two phases: the quiet phase (every character of that phase awake) and the chase
// (the principal up, Reduzu, the magic student and the test agent switched off). For each:
// simulated seconds per wall second, and the physics and navigation steps' cost per fixed step,
// beside the bare Bullet and DetourCrowd doing the same amount of work (as many agents and sight
// rays) on the physics benchmark's school.

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/physics/BareWorld.h"
#include "bot/BotPlayer.h"
#include "content/scenes/ChalkdustGame.h"
#include "content/scenes/SchoolScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/NullServices.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/control/GameControllerScript.h"
#include "game/teacher/ObrikScript.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Forwards every call to a system and clocks its physics and navigation steps.
class Clocked : public engine::EngineSystem {
public:
    explicit Clocked(engine::EngineSystem& inner) : inner_(inner) {}
    void PollInput() override { inner_.PollInput(); }
    void InterfaceStage() override { inner_.InterfaceStage(); }
    void PhysicsStep(float dt) override {
        const auto start = Clock::now();
        inner_.PhysicsStep(dt);
        seconds += Since(start);
        ++fixedSteps;
    }
    void NavigationStep(float dt) override {
        const auto start = Clock::now();
        inner_.NavigationStep(dt);
        seconds += Since(start);
    }
    void Render() override { inner_.Render(); }
    void EndFrame() override { inner_.EndFrame(); }
    void SceneLoaded() override { inner_.SceneLoaded(); }
    void SceneUnloading() override { inner_.SceneUnloading(); }

    double seconds = 0.0;
    long fixedSteps = 0;

private:
    engine::EngineSystem& inner_;
};

engine::AudioSettings Silent() {
    engine::AudioSettings settings;
    settings.nullDevice = true;
    return settings;
}

/// The School as the game loads it, without a window or a sound device.
struct School {
    School() {
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        ctx.physics = &physics;
        ctx.navigation = &nav;
        ctx.assets = &assets;
        ctx.audio = &audio;
        ctx.input = &input;
        ctx.systems = {&input, &clockedPhysics, &clockedNav, &audio};
        ctx.prefs->SetString("CurrentMode", "story");
        ctx.scenes.Register("School", game::BuildSchoolScene);
        // A catch ends the game after a second; the measured run stays in the School.
        ctx.scenes.Register("GameOver", [](engine::Context&) {});
        ctx.scenes.LoadNow("School");
    }

    /// The characters that cast a sight ray every physics step.
    int Lookers() {
        int looking = 0;
        for (engine::GameObject* object : ctx.world.Objects()) {
            if (!object->activeInHierarchy()) continue;
            if (object->GetComponent<game::ObrikScript>() != nullptr ||
                object->GetComponent<game::FirstPrizeScript>() != nullptr ||
                object->GetComponent<game::MagicStudentHelper>() != nullptr) {
                ++looking;
            }
        }
        return looking;
    }

    int AwakeAgents() {
        int awake = 0;
        for (engine::GameObject* object : ctx.world.Objects()) {
            const auto* agent = object->GetComponent<engine::NavMeshAgent>();
            if (agent != nullptr && agent->isActiveAndEnabled()) ++awake;
        }
        return awake;
    }

    engine::Context ctx{1};
    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::NavigationWorld nav{ctx};
    engine::AssetLibrary assets{CHALKDUST_ASSET_DIR, ctx.log};
    engine::AudioSystem audio{ctx, Silent()};
    engine::Input input{ctx, game::ChalkdustInputBindings()};
    engine::ScriptedDevice device{input};
    std::ostringstream botLog;
    Clocked clockedPhysics{physics};
    Clocked clockedNav{nav};
};

struct Figures {
    int agents = 0;
    int rays = 0;
    double simPerWall = 0.0;
    double physicsNavMicros = 0.0;
};

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 120;
constexpr int kFrames = 60 * 60;  // a minute of play

Figures Run(bool chase) {
    School school;
    auto* gc = school.ctx.world.Find("Game Controller")->GetComponent<game::GameControllerScript>();
    bot::BotPlayer player({school.ctx, school.device, school.botLog});
    const auto frame = [&] {
        player.BeforeFrame();
        engine::RunFrame(school.ctx, kFrame);
    };
    frame();
    gc->mode = "story";
    // The player plays, but a catch would end the measured minute in an empty scene: the
    // controller's debug flag keeps it in the School.
    gc->debugMode = true;
    if (chase) gc->ActivateChaseMode();
    for (int i = 0; i < kWarmFrames; ++i) frame();
    Figures f;
    f.agents = school.AwakeAgents();
    f.rays = school.Lookers();
    school.clockedPhysics.seconds = school.clockedNav.seconds = 0.0;
    school.clockedPhysics.fixedSteps = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) frame();
    const double wall = Since(start);
    f.simPerWall = kFrames * kFrame / wall;
    const double stepped = school.clockedPhysics.seconds + school.clockedNav.seconds;
    f.physicsNavMicros = 1e6 * stepped / static_cast<double>(school.clockedPhysics.fixedSteps);
    return f;
}

/// The bare libraries' step with as many agents and sight rays.
double BareMicros(int agents, int rays) {
    bench::BareWorld bare(agents, rays);
    for (int i = 0; i < 500; ++i) bare.Step();
    constexpr int kSteps = 3000;
    const auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i) bare.Step();
    return 1e6 * Since(start) / kSteps;
}

void Report(const char* phase, const Figures& f) {
    std::printf(
        "%-6s %d agents, %d sight rays: %.0f simulated s per wall s; physics + navigation"
        " %.1f us per fixed step (bare Bullet + Detour, the same work: %.1f us)\n",
        phase, f.agents, f.rays, f.simPerWall, f.physicsNavMicros, BareMicros(f.agents, f.rays));
}

}  // namespace

int main() {
    Report("quiet", Run(false));
    Report("chase", Run(true));
    return 0;
}
