#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/ChalkdustGame.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "game/characters/PrincipalScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AudioQueueScript.h"
#include "game/world/DoorScript.h"

namespace game::test {

inline std::shared_ptr<engine::AudioClip> Line(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    return clip;
}

/// The school's principal and player as their cast builders make them, on open ground without
/// a navigation mesh (the principal stands where it is put): the principal at the origin, the
/// player 20 units north facing +z, the office door, and a bare controller whose debug flag the
/// player's contact rule reads. The principal sleeps until Wake, as before the chase. Its lines
/// are named clips, and its queue keeps them, as it has nothing to play them on.
struct PrincipalRig {
    static constexpr double kFrame = 1.0 / 60.0;

    PrincipalRig() {
        ctx.input = &input;
        ctx.physics = &physics;
        ctx.systems = {&input, &physics};
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        engine::World& world = ctx.world;
        world.BeginConstruction();
        engine::GameObject& controllerObject = world.CreateObject("Game Controller");
        gc = &controllerObject.AddComponent<GameControllerScript>();
        world.CreateObject("Player").transform().SetPosition({0.0f, 4.0f, 20.0f});
        door = &world.CreateObject("Door_PrincipalsOffice_Trigger").AddComponent<DoorScript>();
        CastContext cast{ctx, map};
        cast.controllerObject = &controllerObject;
        cast.controller = gc;
        CastPlayer(cast);
        CastBully(cast);
        CastPrincipal(cast);
        player = cast.player;
        principal = gc->principal->GetComponent<PrincipalScript>();
        queue = principal->gameObject().GetComponent<AudioQueueScript>();
        NameLines();
        world.EndConstruction();
        Frame();
    }

    /// What the chase does: the principal becomes active.
    void Wake() {
        principal->gameObject().SetActive(true);
        Frame();
        queue->audioDevice = nullptr;
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, kFrame);
    }
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }

    /// The names of the clips waiting in the queue, in order.
    std::string Queued() const {
        std::string names;
        for (int i = 0; i < queue->audioInQueue; ++i) {
            const auto& clip = queue->audioQueue[static_cast<std::size_t>(i)];
            names += (names.empty() ? "" : " ") + (clip ? clip->name : std::string("null"));
        }
        return names;
    }

    engine::Context ctx{5};
    engine::NullServices ctxServices{ctx};
    LevelMap map;
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::ScriptedDevice device{input};
    engine::PhysicsWorld physics{ctx};
    GameControllerScript* gc = nullptr;
    DoorScript* door = nullptr;
    PlayerScript* player = nullptr;
    PrincipalScript* principal = nullptr;
    AudioQueueScript* queue = nullptr;

private:
    void NameLines() {
        PrincipalScript& p = *principal;
        for (std::size_t i = 0; i < p.audTimes.size(); ++i) {
            p.audTimes[i] = Line("time" + std::to_string(p.lockTime[i]));
        }
        for (std::size_t i = 0; i < p.audScolds.size(); ++i) {
            p.audScolds[i] = Line("scold" + std::to_string(i));
        }
        p.aud_Delay = Line("delay");
        p.audDetention = Line("detention");
        p.audNoRunning = Line("running");
        p.audNoFaculty = Line("faculty");
        p.audNoDrinking = Line("drink");
        p.audNoEscaping = Line("escape");
        p.audNoBullying = Line("bullying");
    }
};

}  // namespace game::test
