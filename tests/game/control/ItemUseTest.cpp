/*
 * Checks what using an item does to the slot it was in and to the thing it is aimed at. A test
 * builds its own ItemRig, so nothing carries over between cases, puts a target in front of the
 * player where one is needed, and then calls Use or UseItem on the controller. A used-up item
 * leaves 0 in its slot, while a refused one keeps its id there, so Held tells the two apart.
 * Targets that carry scripts are given a frame before the item is used, and timed effects are
 * followed by running the game for a counted number of seconds.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/PlaytimeScript.h"
#include "game/teacher/AlarmClockScript.h"
#include "game/teacher/TapePlayerScript.h"
#include "game/world/DoorScript.h"
#include "game/world/SwingingDoorScript.h"
#include "tests/game/control/ItemRig.h"

namespace game::test {

namespace {

// Item ids as the controller stores them in its slots, where 0 stands for an empty slot. The ids
// 2, 3 and 8 are written as plain numbers in the door tests below.
constexpr int kDuderBar = 1;
constexpr int kSoda = 4;
constexpr int kQuarter = 5;
constexpr int kTape = 6;
constexpr int kAlarmClock = 7;
constexpr int kScissors = 9;
constexpr int kBoots = 10;

struct PurchaseCase {
    const char* machine;
    float distance;
    int bought;  // 0: the quarter stays
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PurchaseCase. Without it a failing case would be listed as raw bytes.
void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.machine << " at " << c.distance;
}

class QuarterTest : public ::testing::TestWithParam<PurchaseCase> {};

// The reach counts 10 itself, measured to the machine's own position.
TEST_P(QuarterTest, BuysFromAMachineWithinReach) {
    const PurchaseCase& c = GetParam();
    ItemRig rig;
    // The box is 2 units deep, so its front face is one unit nearer than its position. At 10.01
    // the centre ray already meets the box at 9.01, and the quarter must still be refused.
    rig.Ahead(c.machine, c.distance);
    rig.Use(kQuarter);
    EXPECT_EQ(rig.Held(), c.bought == 0 ? kQuarter : c.bought);
}

// The pairs at 10 and 10.01 close in on the limit from both sides. The locker at 5 is well within
// reach, so there it is the target's name that makes the quarter stay.
INSTANTIATE_TEST_SUITE_P(Reach, QuarterTest,
                         ::testing::Values(PurchaseCase{"ZERURMachine", 10.0f, kSoda},
                                           PurchaseCase{"ZERURMachine", 10.01f, 0},
                                           PurchaseCase{"DuderMachine", 10.0f, kDuderBar},
                                           PurchaseCase{"DuderMachine", 10.01f, 0},
                                           PurchaseCase{"Locker", 5.0f, 0}));

TEST(ItemUseTest, AQuarterSpentInSlotTwoBuysIntoAnEmptySlotZero) {
    ItemRig rig;
    rig.Ahead("ZERURMachine", 5.0f);
    // A new rig already holds a quarter in slot 0, which has to go first. The three pickups then
    // give {tape, tape, quarter}, and the second LoseItem leaves {0, tape, quarter} with the
    // quarter selected in slot 2.
    rig.gc->LoseItem(0);
    rig.gc->CollectItem(kTape);
    rig.gc->CollectItem(kTape);
    rig.gc->CollectItem(kQuarter);
    rig.gc->LoseItem(0);
    rig.gc->itemSelected = 2;
    rig.gc->UseItem();
    // The drink lands in the first free slot, 0, and not in slot 2 where the quarter was spent.
    EXPECT_EQ(rig.gc->item, (std::array<int, 3>{kSoda, kTape, 0}));
}

TEST(ItemUseTest, AnEmptySlotDoesNothing) {
    ItemRig rig;
    rig.Ahead("ZERURMachine", 5.0f);
    // Slot 0 still holds a quarter and the machine is in reach, so a use that read the wrong slot
    // would show up as a purchase.
    rig.gc->itemSelected = 1;
    rig.player->stamina = 30.0f;
    rig.gc->UseItem();
    EXPECT_EQ(rig.gc->item, (std::array<int, 3>{kQuarter, 0, 0}));
    EXPECT_EQ(rig.player->stamina, 30.0f);
}

// Items that act on what they are aimed at stay in their slot when aimed at anything else, or
// when the ray meets nothing at all.
TEST(ItemUseTest, AimedItemsStayWhenAimedAtAWallOrAtNothing) {
    // Use empties all slots before it picks up the next id, so an item that stayed cannot be
    // mistaken for the one under test.
    for (const bool wall : {true, false}) {
        ItemRig rig;
        if (wall) rig.Ahead("Wall", 5.0f);
        for (int id : {2, 3, 5, 6, 8, 9}) {
            rig.Use(id);
            EXPECT_EQ(rig.Held(), id) << "item " << id << (wall ? " at a wall" : " at nothing");
        }
    }
}

TEST(ItemUseTest, KeysKeepOnAnUnlockedDoorAndOpenALockedOneUnheard) {
    ItemRig rig;
    // The leaf is aimed at; the script sits on its trigger child, as in the school.
    engine::GameObject& leaf = rig.Ahead("Door", 6.0f, "Door");
    engine::GameObject& trigger = rig.ctx.world.CreateObject("Door_Trigger");
    trigger.transform().SetParent(&leaf.transform(), false);
    auto& door = trigger.AddComponent<DoorScript>();
    // The teacher is linked so that the priority check at the end covers a door that has somebody
    // to alert.
    door.obrik = rig.teacher;
    rig.Frame();

    rig.Use(3);
    EXPECT_EQ(rig.Held(), 3);
    EXPECT_FALSE(door.bDoorOpen);

    // The lock is set for 60 seconds and hardly any time passes here, so it can't have run out by
    // itself. The key kept from the first try is used again, which is why this calls UseItem and
    // not Use.
    door.LockDoor(60.0f);
    rig.gc->UseItem();
    EXPECT_EQ(rig.Held(), 0);
    EXPECT_FALSE(door.bDoorLocked);
    EXPECT_TRUE(door.bDoorOpen);
    rig.Frame();
    EXPECT_EQ(rig.teacher->currentPriority, 0.0f);
}

TEST(ItemUseTest, TheDoorLockAndTheDoorSprayActOnTheirOwnKindOfDoor) {
    ItemRig rig;
    engine::GameObject& swinging = rig.Ahead("SwingingDoor", 6.0f, "SwingingDoor");
    auto& swing = swinging.AddComponent<SwingingDoorScript>();
    rig.Frame();
    rig.Use(8);  // the spray is for classroom doors
    EXPECT_EQ(rig.Held(), 8);
    rig.Use(2);
    EXPECT_EQ(rig.Held(), 0);
    EXPECT_TRUE(swing.bDoorLocked);

    // The new tag and the added DoorScript turn the same target into a classroom door. The spray
    // it refused before is now used up and leaves four silent openings.
    swinging.tag = "Door";
    auto& door = swinging.AddComponent<DoorScript>();
    rig.Use(8);
    EXPECT_EQ(rig.Held(), 0);
    EXPECT_EQ(door.silentOpens, 4);
}

TEST(ItemUseTest, ScissorsWhileTiedFreeThePlayerWhereverTheyAim) {
    ItemRig rig;
    engine::GameObject& hugger = rig.Ahead("1ro Vizur", 50.0f);
    auto& prize = hugger.AddComponent<FirstPrizeScript>();
    rig.gc->firstPrizeScript = &prize;
    auto& vureruvi = rig.ctx.world.CreateObject("Vureruvi").AddComponent<PlaytimeScript>();
    rig.gc->playtimeScript = &vureruvi;
    rig.Frame();

    // The rope must be active before the scissors are used, because that decides which of the two
    // effects they have. The prize is linked and straight ahead, yet its crazyTime has to stay 0.
    rig.player->ActivateJumpRope();
    rig.Use(kScissors);
    EXPECT_FALSE(rig.player->jumpRope);
    EXPECT_EQ(prize.crazyTime, 0.0f) << "Zurud Uduve is not cut loose then";
    EXPECT_EQ(rig.Held(), 0);

    // Untied, the scissors stop Zurud Uduve from any distance.
    rig.Use(kScissors);
    EXPECT_EQ(prize.crazyTime, 15.0f);
    EXPECT_EQ(rig.Held(), 0);
}

TEST(ItemUseTest, TheDuderBarFillsStaminaToTwiceTheMaximum) {
    ItemRig rig;
    // Starting below zero tells setting from adding: an added amount would end 3 short of twice
    // the maximum.
    rig.player->stamina = -3.0f;
    rig.Use(kDuderBar);
    EXPECT_EQ(rig.player->stamina, 2.0f * rig.player->maxStamina);
    EXPECT_EQ(rig.Held(), 0);
}

TEST(ItemUseTest, TheAlarmRingsAfterThirtySecondsAndTheTeacherHeadsToIt) {
    ItemRig rig;
    // The teacher stands behind a pillar: a teacher that sees the player follows them instead.
    rig.teacher->timeToMove = 1000.0f;
    engine::GameObject& pillar = rig.ctx.world.CreateObject("Pillar");
    // The pillar spans -78 to -72 in x and z, across the straight line from the teacher at (-80,
    // -80) to the player at (0, 0).
    pillar.transform().SetPosition({-75.0f, 5.0f, -75.0f});
    pillar.AddComponent<engine::BoxCollider>().size = {6.0f, 20.0f, 6.0f};
    rig.Use(kAlarmClock);
    EXPECT_EQ(rig.Held(), 0);
    engine::GameObject* clock = rig.ctx.world.Find("AlarmClock");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetComponent<AlarmClockScript>()->obrik.get(), rig.teacher);
    // 29.9 seconds are 1794 frames and the next 0.2 are 12 more, so the ring has to fall between
    // 29.9 and 30.1 seconds.
    rig.Seconds(29.9);
    EXPECT_EQ(rig.teacher->currentPriority, 0.0f);
    rig.Seconds(0.2);
    EXPECT_EQ(rig.teacher->currentPriority, 8.0f);
    const engine::Vec3 destination = rig.teacher->agent->destination();
    // The clock was put down where the player stands, so the teacher's goal is x = 0, z = 0.
    // Height is left unchecked.
    EXPECT_NEAR(destination.x, 0.0f, 0.01f);
    EXPECT_NEAR(destination.z, 0.0f, 0.01f);
}

TEST(ItemUseTest, TheTapeDeafensTheTeacherForThirtySeconds) {
    ItemRig rig;
    engine::GameObject& deck = rig.Ahead("TapePlayer", 6.0f);
    deck.AddComponent<TapePlayerScript>().obrik = rig.teacher;
    rig.Frame();
    rig.Use(kTape);
    EXPECT_EQ(rig.Held(), 0);
    // The same noise is made at 29.5 and at 30.5 seconds. The first must leave no trace, or the
    // second check would prove nothing.
    rig.Seconds(29.5);
    rig.teacher->Hear({10.0f, 0.0f, 10.0f}, 8.0f);
    EXPECT_EQ(rig.teacher->currentPriority, 0.0f);
    rig.Seconds(1.0);
    rig.teacher->Hear({10.0f, 0.0f, 10.0f}, 8.0f);
    EXPECT_EQ(rig.teacher->currentPriority, 8.0f);
}

// Items are used while paused too; the boots' picture then waits at the top until play goes on.
TEST(ItemUseTest, BootsUsedWhilePausedShowTheirPictureAtTheTopUntilPlayResumes) {
    ItemRig rig;
    engine::RectTransform& boots = *rig.gc->boots;
    rig.gc->PauseGame();
    rig.Frame();
    rig.Use(kBoots);
    EXPECT_TRUE(rig.player->bootsActive);
    EXPECT_EQ(rig.Held(), 0);
    // Half a second of paused frames must not move the picture from its starting height of 375.
    rig.Frame(30);
    EXPECT_TRUE(boots.gameObject().activeSelf());
    EXPECT_EQ(boots.localPosition().y, 375.0f);
    rig.gc->UnpauseGame();
    // 61 frames are just over one second, enough to bring the picture from 375 to about the
    // middle. The further 1.1 seconds take it to -375, where it is hidden.
    rig.Frame(61);
    EXPECT_LT(boots.localPosition().y, 10.0f);
    rig.Seconds(1.1);
    EXPECT_FALSE(boots.gameObject().activeSelf());
    EXPECT_EQ(boots.localPosition().y, -375.0f);
}

}  // namespace

}  // namespace game::test
