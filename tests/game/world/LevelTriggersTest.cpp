/*
 * Calls the handlers of two level scripts directly and checks what they change. ExitRig builds a
 * controller, a teacher, a gate and its trigger and runs one frame; only then does a test set the
 * finale flag and the exit count, pass a collider to OnTriggerEnter and read back the count, the
 * gate's height and the teacher's priority and destination. The ambience test needs none of that
 * and builds a small context for each draw, passing the draw in as a number so that nothing
 * depends on chance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "game/control/GameControllerScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/AmbienceScript.h"
#include "game/world/EntranceScript.h"
#include "game/world/NearExitTriggerScript.h"

namespace game::test {
namespace {

// Doubles as the destination expected of the teacher: it is sent to the trigger's own position,
// not to the gate's at x = -50.
constexpr engine::Vec3 kNearExit{-44.5f, 5.0f, 65.0f};

engine::AudioSettings Silent() {
    engine::AudioSettings settings;
    settings.nullDevice = true;
    return settings;
}

/// A game controller, the hearing teacher and one exit's gate with its near-exit trigger. The
/// player's and a stranger's colliders are handed to the trigger directly.
struct ExitRig {
    ExitRig() {
        ctx.physics = &physics;
        ctx.audio = &audio;
        ctx.systems = {&physics, &audio};
        engine::World& world = ctx.world;
        gc = &world.CreateObject("Game Controller").AddComponent<GameControllerScript>();
        engine::GameObject& teacher = world.CreateObject("Obrik");
        // Far from the exit, so that a destination equal to kNearExit cannot be mistaken for the
        // place where the teacher already stands.
        teacher.transform().SetPosition({300.0f, 0.0f, 300.0f});
        agent = &teacher.AddComponent<engine::NavMeshAgent>();
        obrik = &teacher.AddComponent<ObrikScript>();
        obrik->obrikWait = 100.0f;
        obrik->baseTime = 100.0f;
        gc->obrikScrpt = obrik;
        gate = &world.CreateObject("entrance_1").AddComponent<EntranceScript>();
        // The gate starts raised at y = 10, so a lowered one is read as y = 0.
        gate->transform().SetPosition({-50.0f, 10.0f, 65.0f});
        engine::GameObject& volume = world.CreateObject("NearExit_1");
        volume.transform().SetPosition(kNearExit);
        trigger = &volume.AddComponent<NearExitTriggerScript>();
        trigger->gc = gc;
        trigger->es = gate;
        engine::GameObject& body = world.CreateObject("Player");
        body.tag = "Player";
        player = &body.AddComponent<engine::BoxCollider>();
        stranger = &world.CreateObject("Stranger").AddComponent<engine::BoxCollider>();
        // Runs last, once every reference is wired. Tests change the controller's state only after
        // this frame.
        engine::RunFrame(ctx, 1.0 / 60.0);
    }

    // Declared first because the services and systems below are constructed from it. Members are
    // destroyed in reverse order, so it also outlives them.
    engine::Context ctx;

    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::AudioSystem audio{ctx, Silent()};
    GameControllerScript* gc = nullptr;
    ObrikScript* obrik = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    EntranceScript* gate = nullptr;
    NearExitTriggerScript* trigger = nullptr;
    engine::BoxCollider* player = nullptr;
    engine::BoxCollider* stranger = nullptr;
};

// An entry counts in the finale, for the player, while fewer than three exits are reached. From 2
// the count becomes 3 and the gate drops from 10 to 0; from 3 it stays 3 and the gate stays at 10.
TEST(NearExitTrigger, CountsLowersAndCallsTheTeacherOnlyInTheFinale) {
    struct Case {
        const char* what;
        bool finale;
        int exitsBefore;
        bool byPlayer;
        int exitsAfter;
        float gateY;
    };
    const Case cases[] = {
        {"before the finale", false, 0, true, 0, 10.0f},
        {"in the finale", true, 0, true, 1, 0.0f},
        {"the third exit", true, 2, true, 3, 0.0f},
        {"after the third exit", true, 3, true, 3, 10.0f},
        {"not the player", true, 0, false, 0, 10.0f},
    };
    for (const Case& c : cases) {
        ExitRig rig;
        rig.gc->finaleMode = c.finale;
        rig.gc->exitsReached = c.exitsBefore;
        rig.trigger->OnTriggerEnter(c.byPlayer ? *rig.player : *rig.stranger);
        EXPECT_EQ(rig.gc->exitsReached, c.exitsAfter) << c.what;
        EXPECT_FLOAT_EQ(rig.gate->transform().position().y, c.gateY) << c.what;
        // Decides what the rest of the row expects: 2 to 3 is an accepted entry, so the priority
        // must be 8, while 3 to 3 is a refused one and leaves it at 0.
        const bool counted = c.exitsAfter > c.exitsBefore;
        EXPECT_EQ(rig.obrik->currentPriority, counted ? 8.0f : 0.0f) << c.what;
        if (counted) {
            EXPECT_EQ(rig.agent->destination(), kNearExit) << c.what;
        }
    }
}

// The trigger keeps no memory of an entry, so the same player at the same exit takes the count
// from 0 to 2.
TEST(NearExitTrigger, EachEntryCountsAgain) {
    ExitRig rig;
    rig.gc->finaleMode = true;
    rig.trigger->OnTriggerEnter(*rig.player);
    rig.trigger->OnTriggerEnter(*rig.player);
    EXPECT_EQ(rig.gc->exitsReached, 2);
}

TEST(Ambience, SoundsOnlyWhenTheDrawRoundsToZero) {
    struct Case {
        float draw;
        bool plays;
    };
    // The tie at 0.5 must go down to 0, as rounding half to even does; rounding half up would give
    // 1 and no sound. 0.6 is the first draw here that rounds to 1.
    const Case cases[] = {{0.0f, true}, {0.4f, true}, {0.5f, true}, {0.6f, false}, {49.0f, false}};
    for (const Case& c : cases) {
        engine::Context ctx;
        engine::NullServices ctxServices{ctx};
        engine::AudioSystem audio{ctx, Silent()};
        ctx.audio = &audio;
        ctx.systems = {&audio};
        engine::GameObject& marker = ctx.world.CreateObject("Marker");
        // Away from the new object's own place, so that a move to the marker shows up as a change
        // of position.
        marker.transform().SetPosition({25.0f, 0.0f, 90.0f});
        engine::GameObject& object = ctx.world.CreateObject("Ambience");
        auto& source = object.AddComponent<engine::AudioSource>();
        auto& ambience = object.AddComponent<AmbienceScript>();
        auto clip = std::make_shared<engine::AudioClip>();
        clip->sampleRate = 8000;
        clip->samples.assign(8000, 0);
        // Both slots share one clip, so the result does not depend on which of them is picked.
        ambience.sounds = {clip, clip};
        ambience.audioDevice = &source;
        ambience.aiLocation = &marker;
        ambience.PlayAudioFor(c.draw);
        EXPECT_EQ(source.isPlaying(), c.plays) << c.draw;
        EXPECT_EQ(object.transform().position() == marker.transform().position(), c.plays)
            << "moves to the marker only to play, at " << c.draw;
    }
}

}  // namespace
}  // namespace game::test
