/*
 * Checks whether sight from a fixed eye reaches the player through a doorway, for two kinds of
 * door and their states. SightRig puts the player in place, and each case builds one door on the
 * line between and opens, locks or unlocks it. Sees() is asked straight afterwards with no frame
 * run, so the door methods have to switch their colliders themselves and not leave it to a later
 * update. A last test looks the other way, where nothing stands.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "game/sight/SightLine.h"
#include "game/world/DoorScript.h"
#include "game/world/SwingingDoorScript.h"

namespace game::test {
namespace {

constexpr engine::Vec3 kEye{0.0f, 2.0f, 0.0f};
constexpr engine::Vec3 kPlayerAt{0.0f, 4.0f, 20.0f};

/// A character's eye at the origin, the player 20 units north and a doorway between at z = 10,
/// holding the door a case asks for, built as the school builds it (leaf, barrier and trigger
/// on the door layer).
struct SightRig {
    SightRig() {
        ctx.physics = &physics;
        ctx.systems = {&physics};
        engine::GameObject& body = ctx.world.CreateObject("Player");
        body.tag = "Player";
        body.layer = 8;
        body.transform().SetPosition(kPlayerAt);
        body.AddComponent<engine::BoxCollider>().size = {2.0f, 8.0f, 2.0f};
    }

    engine::GameObject& Doorway(const char* name) {
        engine::GameObject& door = ctx.world.CreateObject(name);
        door.layer = 9;
        door.transform().SetPosition({0.0f, 0.0f, 10.0f});
        return door;
    }
    // Spans x from -4 to 4 and y from 0 to 8 around the door, wide and high enough to cover the
    // line of sight. Only the depth and the trigger flag differ between callers.
    static engine::BoxCollider& Box(engine::GameObject& object, bool trigger, float depth) {
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.center = {0.0f, 4.0f, 0.0f};
        box.size = {8.0f, 8.0f, depth};
        box.isTrigger = trigger;
        return box;
    }

    DoorScript& ClassroomDoor() {
        engine::GameObject& door = Doorway("Door");
        engine::GameObject& triggerObject = ctx.world.CreateObject("Door_Trigger");
        triggerObject.layer = 9;
        triggerObject.transform().SetParent(&door.transform(), false);
        auto& script = triggerObject.AddComponent<DoorScript>();
        script.barrier = &Box(door, false, 0.5f);
        // Reaches from z = 8 to 12, in front of the barrier's 9.75 to 10.25, so sight meets the
        // trigger first and has to pass through it when the door is open.
        script.trigger = &Box(triggerObject, true, 4.0f);
        return script;
    }

    SwingingDoorScript& SwingingDoor() {
        engine::GameObject& door = Doorway("SwingingDoor");
        auto& script = door.AddComponent<SwingingDoorScript>();
        script.trigger = &Box(door, true, 0.5f);
        auto& barrier = Box(door, false, 0.5f);
        // Set by hand to make the door start unlocked, as no frame runs here in which the script
        // could do it. LockDoor has to enable it again.
        barrier.SetEnabled(false);
        script.barrier = &barrier;
        return script;
    }

    // Measured from the origin, the ground point below the eye, and not from the eye. Taken as a
    // direction from kEye, (0, 4, 20) crosses the doorway at y = 4 and meets the player at y = 6,
    // within the box's 0 to 8.
    bool Sees() { return SeesPlayer(ctx, kEye, kPlayerAt - engine::Vec3{0.0f}); }

    engine::Context ctx;

    engine::NullServices ctxServices{ctx};
    engine::PhysicsWorld physics{ctx};
};

TEST(SightThroughDoors, OnlyWhatThePlayerCouldWalkThroughLetsSightPass) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture; all they need comes
        // through the rig.
        void (*make)(SightRig&);
        bool sees;
    };
    const Case cases[] = {
        {"an open doorway", [](SightRig& r) { r.Doorway("Doorway"); }, true},
        {"a closed classroom door", [](SightRig& r) { r.ClassroomDoor(); }, false},
        {"an open classroom door", [](SightRig& r) { r.ClassroomDoor().OpenDoor(); }, true},
        {"an unlocked swinging door", [](SightRig& r) { r.SwingingDoor(); }, true},
        {"a locked swinging door", [](SightRig& r) { r.SwingingDoor().LockDoor(15.0f); }, false},
        {"a swinging door unlocked again",
         [](SightRig& r) {
             auto& door = r.SwingingDoor();
             door.LockDoor(15.0f);
             door.UnlockDoor();
         },
         true},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that only that case's door stands in the way.
        SightRig rig;
        c.make(rig);
        EXPECT_EQ(rig.Sees(), c.sees) << c.what;
    }
}

TEST(SightThroughDoors, ARayThatHitsNothingSeesNobody) {
    SightRig rig;
    // Points away from the player, and no door is built. SightRay then returns an empty optional,
    // which SeesPlayer has to turn into false.
    EXPECT_FALSE(SeesPlayer(rig.ctx, kEye, {0.0f, 0.0f, -1.0f}));
    EXPECT_FALSE(SightRay(rig.ctx, kEye, {0.0f, 0.0f, -1.0f}).has_value());
}

}  // namespace
}  // namespace game::test
