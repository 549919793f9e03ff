/*
 * Plays out the life of one classroom door: opening by click or by a character, closing on a
 * timer, locking, silencing and being heard by the teacher. DoorRig builds the door the way the
 * school does, and MakeDoor puts it at a chosen z in front of the player. Each case then clicks,
 * moves a walker or calls the script, lets frames pass and reads the door's flags, its sound and
 * Heard(). Heard() clears the teacher's priority as it reads it, so a test that skips it after a
 * noise would find that noise again in its next check. Times are counted in frames, 60 to the
 * second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/SettingsStore.h"
#include "game/menus/ControlSettings.h"
#include "tests/game/world/DoorRig.h"

namespace game::test {
namespace {

/// Frames until the door shows closed again, at most `limit`.
int FramesUntilClosed(DoorRig& rig, const DoorScript& door, int limit = 2000) {
    // Returns 0 if the door is already closed, and the limit if it never closes, so a stuck door
    // fails the caller's check instead of hanging the test.
    int frames = 0;
    while (door.bDoorOpen && frames < limit) {
        rig.scene.Frame();
        ++frames;
    }
    return frames;
}

TEST(Door, AClickOpensItAndItClosesThreeSecondsLater) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    EXPECT_FALSE(rig.sound->isPlaying());
    rig.Click();
    EXPECT_TRUE(door.bDoorOpen);
    // The disabled barrier is what lets anyone walk through.
    EXPECT_FALSE(door.barrier->enabled());
    EXPECT_EQ(door.outside->material, rig.open);
    EXPECT_EQ(door.inside->material, rig.open);
    EXPECT_TRUE(rig.sound->isPlaying());
    EXPECT_TRUE(rig.Heard());
    EXPECT_EQ(rig.obrik->currentPriority, 0.0f);

    // Long enough for the opening sound to end, so the sound checked after closing must be a new
    // one.
    rig.scene.Seconds(0.5);
    EXPECT_FALSE(rig.sound->isPlaying());
    // Three seconds are 180 frames; 30 have passed in the half second, which leaves 150.
    EXPECT_NEAR(FramesUntilClosed(rig, door), 150, 1);
    EXPECT_TRUE(door.barrier->enabled());
    EXPECT_EQ(door.outside->material, rig.closed);
    EXPECT_TRUE(rig.sound->isPlaying());
    // Closing makes a sound, yet the teacher is told only about the opening.
    EXPECT_FALSE(rig.Heard());
}

TEST(Door, ARemappedUseOpensItByItsNewKeyAndNoLongerByTheOldOnes) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    // The one new binding replaces both default inputs, the key and the mouse button. Storing it
    // is not enough: Apply has to carry it over to the input.
    rig.scene.ctx.settings->SetString("Bind.Fire1", "key:g");
    ControlSettings(*rig.scene.ctx.settings).Apply(rig.scene.input, nullptr);
    for (const char* old : {"e", "mouse 0"}) {
        rig.Press(old);
        EXPECT_FALSE(door.bDoorOpen) << old;
    }
    rig.Press("g");
    EXPECT_TRUE(door.bDoorOpen);
}

TEST(Door, ClickingAnOpenDoorRestartsItsTimerQuietlyButIsHeardAgain) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    rig.Click();
    // Called only to clear the first click's noise, so that the later check hears the second click
    // alone.
    rig.Heard();
    rig.scene.Seconds(2.0);
    rig.Click();
    EXPECT_FALSE(rig.sound->isPlaying());
    EXPECT_TRUE(rig.Heard());
    // A full 180 frames from the second click. Had the timer not restarted, only about 60 would be
    // left after the two seconds.
    EXPECT_NEAR(FramesUntilClosed(rig, door), 180, 1);
}

TEST(Door, TheInsideFaceShowsItsOwnPicturesWhenItHasThem) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    // MakeDoor gives both faces the same pictures, so the inside needs its own here to be told
    // apart.
    door.openInside = Look("open inside");
    door.closedInside = Look("closed inside");
    rig.Click();
    EXPECT_EQ(door.inside->material, door.openInside);
    EXPECT_EQ(door.outside->material, rig.open);
    FramesUntilClosed(rig, door);
    EXPECT_EQ(door.inside->material, door.closedInside);
}

TEST(Door, ThePlayerMustStandStrictlyCloserThanTheOpeningDistance) {
    const struct {
        float beyond;
        bool opens;
    } cases[] = {{0.01f, true}, {0.0f, false}, {-0.01f, false}};
    for (const auto& c : cases) {
        DoorRig rig;
        DoorScript& door = rig.MakeDoor(8.0f);
        const float distance =
            glm::distance(rig.player->transform().position(), door.transform().position());
        // Set from the measured distance, so the middle case is exactly equal and must fail: the
        // door opens only if the distance is less than the limit.
        door.openingDistance = distance + c.beyond;
        rig.Click();
        EXPECT_EQ(door.bDoorOpen, c.opens) << "opening distance " << door.openingDistance;
        EXPECT_EQ(rig.Heard(), c.opens);
    }
}

TEST(Door, ThePlayerCanOpenItStandingInsideItsTrigger) {
    DoorRig rig;
    // So close that the player stands within the 4-deep trigger, and the click has to work from
    // inside the box as well.
    DoorScript& door = rig.MakeDoor(1.5f);
    rig.Click();
    EXPECT_TRUE(door.bDoorOpen);
}

TEST(Door, RefusesAClickThatCannotReachIt) {
    const struct {
        std::string why;
        std::function<void(DoorRig&, DoorScript&)> arrange;
    } cases[] = {
        {"paused", [](DoorRig& rig, DoorScript&) { rig.scene.gc->PauseGame(); }},
        {"locked", [](DoorRig&, DoorScript& door) { door.LockDoor(5.0f); }},
        {"a wall in the way",
         [](DoorRig& rig, DoorScript&) {
             // One unit thick around z 3, so it lies between the player and the door at z 8.
             engine::GameObject& wall = rig.scene.ctx.world.CreateObject("Wall");
             wall.transform().SetPosition({0.0f, 5.0f, 3.0f});
             wall.AddComponent<engine::BoxCollider>().size = {10.0f, 10.0f, 1.0f};
         }},
        {"looking elsewhere", [](DoorRig& rig, DoorScript&) { rig.Turn(90.0f); }},
    };
    for (const auto& c : cases) {
        DoorRig rig;
        DoorScript& door = rig.MakeDoor(8.0f);
        // Applied after the door has been built and has had its first frame, so each case spoils
        // just one condition of a click that would otherwise work.
        c.arrange(rig, door);
        rig.Click();
        EXPECT_FALSE(door.bDoorOpen) << c.why;
        EXPECT_FALSE(rig.Heard()) << c.why;
        EXPECT_FALSE(rig.sound->isPlaying()) << c.why;
    }
}

TEST(Door, ALockRefusesClicksAndCharactersForItsTimeAndEndsTheFrameAfter) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    door.LockDoor(10.0f);
    EXPECT_TRUE(door.DoorLocked());
    // Stands in the doorway for the whole lock and would push the door open at once without it.
    rig.MakeWalker("NPC", {0.0f, 2.0f, 8.0f});
    rig.scene.Seconds(9.9);
    EXPECT_TRUE(door.obstacle->activeSelf());
    rig.Click();
    EXPECT_FALSE(door.bDoorOpen);
    EXPECT_FALSE(rig.Heard());
    // 9.9 s make 594 frames and the click adds one. The lock of 10 s covers 600, so it should end
    // at about frame 601.
    int frames = 595;  // since the lock: 9.9 s and the click
    while (door.bDoorLocked && frames < 700) {
        rig.scene.Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 601, 1);
    EXPECT_FALSE(door.obstacle->activeSelf());
    // The walker has not moved: a character already in the doorway opens the door once the lock is
    // gone, without having to enter again.
    rig.scene.Frame(2);
    EXPECT_TRUE(door.bDoorOpen);
}

TEST(Door, ClicksWorkAgainOnceTheLockHasRunOutOrIsLifted) {
    for (const bool lifted : {false, true}) {
        DoorRig rig;
        DoorScript& door = rig.MakeDoor(8.0f);
        door.LockDoor(10.0f);
        if (lifted) {
            door.UnlockDoor();
        } else {
            // Three frames past the 10 s, enough for the lock to have ended in the frame after its
            // time.
            rig.scene.Seconds(10.05);
        }
        rig.Click();
        EXPECT_TRUE(door.bDoorOpen) << (lifted ? "unlocked" : "run out");
        EXPECT_FALSE(door.obstacle->activeSelf());
    }
}

TEST(Door, AnOpenDoorThatIsLockedClosesOnTimeAndStaysShut) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    rig.Click();
    // Locking neither shuts an open door nor changes its timer; it still closes after 180 frames.
    // About 7 s of the lock then remain, and the next click is refused.
    door.LockDoor(10.0f);
    EXPECT_TRUE(door.bDoorOpen);
    EXPECT_NEAR(FramesUntilClosed(rig, door), 180, 1);
    rig.Click();
    EXPECT_FALSE(door.bDoorOpen);
}

TEST(Door, ASilencedDoorOpensFourTimesUnheardAndThenMakesItsNoiseAgain) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    door.SilenceDoor();
    for (int opening = 1; opening <= 4; ++opening) {
        rig.Click();
        EXPECT_TRUE(door.bDoorOpen) << opening;
        EXPECT_FALSE(rig.Heard()) << opening;
        EXPECT_FALSE(rig.sound->isPlaying()) << opening;
        // Each silent opening uses up one of four: 3, 2, 1 and then 0 are left. Closing is silent
        // only while some remain, so the fourth closing can be heard.
        EXPECT_EQ(door.silentOpens, 4 - opening);
        FramesUntilClosed(rig, door);
        // The closing after the fourth silent opening is the first one heard.
        EXPECT_EQ(rig.sound->isPlaying(), opening == 4) << opening;
        // Lets the closing sound die away, or it would be taken for noise from the next opening.
        rig.scene.Seconds(0.5);
    }
    rig.Click();
    EXPECT_TRUE(rig.Heard());
    EXPECT_TRUE(rig.sound->isPlaying());
    EXPECT_EQ(door.silentOpens, 0);
}

TEST(Door, ACharacterInTheDoorwayHoldsItOpenUnheardUntilThreeSecondsAfterItLeaves) {
    for (const bool silenced : {false, true}) {
        DoorRig rig;
        DoorScript& door = rig.MakeDoor(8.0f);
        if (silenced) door.SilenceDoor();
        engine::GameObject& character = rig.MakeWalker("NPC", {0.0f, 2.0f, 8.0f});
        rig.scene.Frame(3);
        EXPECT_TRUE(door.bDoorOpen);
        EXPECT_EQ(rig.sound->isPlaying(), !silenced);
        EXPECT_FALSE(rig.Heard());
        // Far longer than the three seconds, so the timer must be renewed for as long as the
        // character stays.
        rig.scene.Seconds(20.0);
        EXPECT_TRUE(door.bDoorOpen);
        character.transform().SetPosition({50.0f, 2.0f, 50.0f});
        EXPECT_NEAR(FramesUntilClosed(rig, door), 180, 2);
        // Being pushed open by a character is silent too, but uses up none of the four silent
        // openings.
        EXPECT_EQ(door.silentOpens, silenced ? 4 : 0);
    }
}

TEST(Door, OnlyCharactersTaggedNpcPushItOpen) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    // The same body in the same place as the walker above; only its tag differs.
    rig.MakeWalker("Player", {0.0f, 2.0f, 8.0f});
    rig.scene.Frame(5);
    EXPECT_FALSE(door.bDoorOpen);
}

TEST(Door, AnInactiveTeacherIsNotTold) {
    DoorRig rig;
    DoorScript& door = rig.MakeDoor(8.0f);
    // The whole object is inactive here, and the door must still open without waking or telling
    // the teacher.
    rig.obrik->gameObject().SetActive(false);
    rig.Click();
    EXPECT_TRUE(door.bDoorOpen);
    EXPECT_FALSE(rig.Heard());
}

}  // namespace
}  // namespace game::test
