/*
 * Follows a swinging door, a dark door that mirrors it and an exit gate through the frames of
 * DoorRig's scene. SwingRig builds and wires the swinging door, notes its lock state after one
 * frame and runs a second, after which it is unlocked. Tests then send bodies through it, lock it
 * or set its flags, let time pass and read the flags, materials, barrier, obstacle and sound.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/world/DarkDoorScript.h"
#include "game/world/EntranceScript.h"
#include "tests/game/world/DoorRig.h"

namespace game::test {
namespace {

/// A swinging door at (0, 0, 20) as the school builds and wires it.
struct SwingRig : DoorRig {
    SwingRig() {
        engine::GameObject& object =
            Build(Opening(DoorKind::SwingingDoor, "SwingingDoor", {0.0f, 20.0f},
                          tuning::level::swingingDoorWidth));
        door = object.GetComponent<SwingingDoorScript>();
        door->closed = closed;
        door->open = open;
        door->locked = locked;
        door->doorOpen = Clip("swing", 1.0f);
        swingSound = object.GetComponent<engine::AudioSource>();
        scene.Frame();
        // Has to be read between the two frames: the first leaves the door locked, and the second
        // unlocks it, which is the state the tests begin from.
        started = door->bDoorLocked;
        scene.Frame();
    }

    /// Walks a body tagged `tag` into the door and out of it again after `stay` seconds.
    void PassThrough(const std::string& tag, double stay = 0.1) {
        // The walker appears inside the door at z = 20 instead of walking up to it, and leaves by
        // being moved to z = 40. The frame after the move lets the door notice that it has gone.
        engine::GameObject& walker = MakeWalker(tag, {0.0f, 2.0f, 20.0f});
        scene.Seconds(stay);
        walker.transform().SetPosition({0.0f, 2.0f, 40.0f});
        scene.Frame();
    }

    SwingingDoorScript* door = nullptr;
    /// Whether the door was locked after its start, before its first frame.
    bool started = false;
    engine::AudioSource* swingSound = nullptr;
};

TEST(SwingingDoor, StartsLockedAndIsOpenFromItsFirstFrame) {
    SwingRig rig;
    EXPECT_TRUE(rig.started);
    EXPECT_TRUE(rig.door->requirementMet);
    EXPECT_FALSE(rig.door->bDoorLocked);
    EXPECT_FALSE(rig.door->barrier->enabled());
    EXPECT_FALSE(rig.door->obstacle->activeSelf());
    EXPECT_EQ(rig.door->outside->material, rig.closed);
}

TEST(SwingingDoor, SwingsForAnyoneAndShowsClosedTwoSecondsAfterTheLastTouch) {
    SwingRig rig;
    rig.PassThrough("NPC", 1.0);
    EXPECT_TRUE(rig.door->bDoorOpen);
    EXPECT_EQ(rig.door->inside->material, rig.open);
    int frames = 0;
    // The cap of 400 frames ends the loop if the door never closes, so that the test fails instead
    // of hanging.
    while (rig.door->bDoorOpen && frames < 400) {
        rig.scene.Frame();
        ++frames;
    }
    // Two seconds at 60 frames per second, counted from the walker's leaving. Had the time run
    // from its entry one second earlier, only about 60 frames would remain.
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_EQ(rig.door->outside->material, rig.closed);
}

TEST(SwingingDoor, OnlyThePlayerPassingIsHeardThoughBothMakeItSwingAudibly) {
    for (const char* tag : {"NPC", "Player"}) {
        // A new rig for each tag, so that the sound of the first swing cannot carry over into the
        // second case.
        SwingRig rig;
        rig.PassThrough(tag);
        EXPECT_TRUE(rig.swingSound->isPlaying()) << tag;
        EXPECT_EQ(rig.Heard(), std::string(tag) == "Player") << tag;
    }
}

TEST(SwingingDoor, ALockBlocksEverybodyForFifteenSecondsWithoutSwingingOrSound) {
    SwingRig rig;
    rig.door->LockDoor(15.0f);
    EXPECT_TRUE(rig.door->barrier->enabled());
    EXPECT_TRUE(rig.door->obstacle->activeSelf());
    EXPECT_EQ(rig.door->outside->material, rig.locked);
    // The pass ends about 14.5 + 0.1 + 0.02 = 14.62 s into the lock, so the door is still locked;
    // the further 0.5 s below brings it to about 15.12 s, past the 15.
    rig.scene.Seconds(14.5);
    rig.door->barrier->SetEnabled(false);  // so the walker reaches the trigger at all
    rig.PassThrough("Player");
    // Enabled again so that the later check proves the unlocking itself switched the barrier off.
    rig.door->barrier->SetEnabled(true);
    EXPECT_FALSE(rig.door->bDoorOpen);
    EXPECT_FALSE(rig.swingSound->isPlaying());
    EXPECT_FALSE(rig.Heard());
    EXPECT_EQ(rig.door->inside->material, rig.locked);
    EXPECT_TRUE(rig.door->bDoorLocked);
    rig.scene.Seconds(0.5);
    EXPECT_FALSE(rig.door->bDoorLocked);
    EXPECT_FALSE(rig.door->barrier->enabled());
    EXPECT_FALSE(rig.door->obstacle->activeSelf());
    EXPECT_EQ(rig.door->outside->material, rig.closed);
}

TEST(DarkDoor, FollowsTheDoorOpenBeforeLockedBeforeClosed) {
    SwingRig rig;
    auto& dark = rig.scene.ctx.world.CreateObject("DarkDoor").AddComponent<DarkDoorScript>();
    dark.door = rig.door;
    dark.mesh = &rig.scene.ctx.world.CreateObject("DarkFace").AddComponent<engine::MeshRenderer>();
    dark.lightDoo0 = Look("dark closed");
    dark.lightDoo60 = Look("dark open");
    dark.lightDooLock = Look("dark locked");
    rig.scene.Frame();
    const struct {
        bool open, locked;
        const std::shared_ptr<engine::Material>& shown;
    } cases[] = {{false, false, dark.lightDoo0},
                 {true, false, dark.lightDoo60},
                 {true, true, dark.lightDoo60},
                 {false, true, dark.lightDooLock}};
    for (const auto& c : cases) {
        rig.door->bDoorOpen = c.open;
        rig.door->bDoorLocked = c.locked;
        // Gives both timers time to spare, so that the door's own update in the next frame does
        // not run out and clear the flags before the dark door reads them.
        rig.door->lockTime = 10.0f;
        rig.door->openTime = 10.0f;
        rig.scene.Frame();
        EXPECT_EQ(dark.mesh->material, c.shown) << c.open << c.locked;
    }
}

TEST(Entrance, MovesTenUnitsAndShowsTheMapWhenLoweredInTheFinale) {
    DoorRig rig;
    engine::GameObject& gate =
        rig.Build(Opening(DoorKind::Gate, "entrance_0", {5.0f, -10.0f}, tuning::level::gateWidth,
                          tuning::level::gateHeight));
    ASSERT_EQ(gate.transform().position().y, 10.0f);
    auto& entrance = *gate.GetComponent<EntranceScript>();
    entrance.map = Look("map");
    // A material of its own, so that the checks can tell whether Lower() swapped in the map.
    entrance.wall->material = Look("gate");
    entrance.Lower();
    EXPECT_EQ(gate.transform().position().y, 0.0f);
    EXPECT_NE(entrance.wall->material, entrance.map);
    // Puts the gate back at 10. Without it the second ten-unit drop would end at -10 instead of 0.
    entrance.Raise();
    // Only now may the wall change: the first Lower() moved the gate but had to leave the material
    // alone.
    rig.scene.gc->finaleMode = true;
    entrance.Lower();
    EXPECT_EQ(gate.transform().position().y, 0.0f);
    EXPECT_EQ(entrance.wall->material, entrance.map);
}

}  // namespace
}  // namespace game::test
