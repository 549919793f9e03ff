/*
 * Checks how the principal becomes angry, takes the player to detention, lengthens the lock with
 * repeated detentions and scolds the bully. The tests arrange the rig's player, door or bully,
 * wake the principal, let simulated time pass and then read its fields and the names waiting in
 * the audio queue. What happens before Wake() matters, because the anger half a second later
 * scolds the kind of guilt the player already carries. The two fixtures bring the principal to a
 * shared starting point, and the lock-time test calls the touch handler directly.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/characters/BullyScript.h"
#include "tests/game/characters/PrincipalRig.h"

namespace game::test {
namespace {

// Near enough for the frames that Catch() runs to report the touch; the escort tests never call
// the trigger handler themselves.
constexpr engine::Vec3 kBesidePrincipal{0.0f, 4.0f, 2.0f};

TEST(PrincipalAnger, AngryHalfASecondAfterWakingWithTheLastRuleBroken) {
    struct Case {
        const char* guiltType;
        const char* line;
    };
    const Case cases[] = {
        {"running", "running"},
        {"faculty", "faculty"},
        {"drink", "drink"},
        {"escape", "escape"},
        {"", ""},
    };
    for (const Case& c : cases) {
        PrincipalRig rig;
        // The kind alone is set and the amount of guilt is left as it was, so the scolding must
        // follow the stored kind.
        rig.player->guiltType = c.guiltType;
        rig.Wake();
        // 0.45 s and then 0.1 s more bracket the half second, with 0.05 s to spare on both sides
        // for whole frames.
        rig.Seconds(0.45);
        EXPECT_FALSE(rig.principal->angry) << c.guiltType;
        EXPECT_EQ(rig.Queued(), "") << c.guiltType;
        rig.Seconds(0.1);
        EXPECT_TRUE(rig.principal->angry) << c.guiltType;
        EXPECT_EQ(rig.Queued(), c.line) << c.guiltType;
        EXPECT_EQ(rig.principal->agent->destination(), engine::Vec3(0.0f, 4.0f, 20.0f))
            << "it chases whatever the rule: " << c.guiltType;
    }
}

TEST(PrincipalAnger, AnythingOnTheLineToThePlayerCountsButNothingDoesNot) {
    {
        PrincipalRig rig;
        // A wall between them: the principal needs no clear view.
        engine::GameObject& wall = rig.ctx.world.CreateObject("Wall");
        wall.transform().SetPosition({0.0f, 4.0f, 10.0f});
        // Centred at height 4 and 10 high, the wall spans heights -1 to 9, so a line between the
        // two at standing height cannot pass over or under it.
        wall.AddComponent<engine::BoxCollider>().size = {20.0f, 10.0f, 1.0f};
        rig.principal->bully = nullptr;  // its line would be the last one cast
        rig.Wake();
        rig.Seconds(0.6);
        EXPECT_TRUE(rig.principal->angry);
        // The wall being what was hit shows that the anger did not need the line to reach the
        // player.
        EXPECT_EQ(rig.principal->hit.get(), &wall);
    }
    {
        PrincipalRig rig;
        // With its controller off, the player offers the line nothing to meet.
        rig.player->cc->SetEnabled(false);
        rig.Wake();
        rig.principal->seesRuleBreak = false;  // what waking gave it; now only sight renews it
        rig.Seconds(1.0);
        EXPECT_FALSE(rig.principal->angry) << "a line that meets nothing is no reason";
    }
}

TEST(PrincipalAnger, RunningIsTheRuleTheNextAngerScolds) {
    PrincipalRig rig;
    ASSERT_TRUE(rig.device.Hold("Run"));
    ASSERT_TRUE(rig.device.SetAxis("Forward", 1.0f));
    // The guilt is earned before the principal wakes, so the kind is in place when the anger
    // comes.
    rig.Seconds(0.2);
    EXPECT_EQ(rig.player->guiltType, "running");
    EXPECT_GT(rig.player->guilt, 0.0f);
    rig.Wake();
    rig.Seconds(0.55);
    EXPECT_EQ(rig.Queued(), "running");
}

class PrincipalEscort : public ::testing::Test {
protected:
    /// Wakes the principal, waits for its anger and puts the player beside it.
    void Catch(bool debugMode) {
        rig.gc->debugMode = debugMode;
        rig.Wake();
        rig.Seconds(0.6);
        // ASSERT_TRUE needs a function that returns void, and it leaves Catch() alone: the body of
        // the calling test still goes on after a failure here.
        ASSERT_TRUE(rig.principal->angry);
        rig.player->gameObject().transform().SetPosition(kBesidePrincipal);
        rig.Frame(3);
    }

    PrincipalRig rig;
};

TEST_F(PrincipalEscort, DebugModeTakesThePlayerToDetentionFacingThePrincipal) {
    // Turned away first, so the escort's turn shows.
    rig.player->playerRotation = engine::EulerToQuat({0.0f, 90.0f, 0.0f});
    Catch(true);
    EXPECT_TRUE(rig.door->bDoorLocked);
    // The lock is set to 15 and has already begun to run down in the frames after the touch, hence
    // a range and not an exact value.
    EXPECT_GT(rig.door->lockTime, 14.9f);
    EXPECT_LE(rig.door->lockTime, 15.0f);
    rig.Frame(3);
    const engine::Transform& body = rig.player->transform();
    EXPECT_FALSE(rig.player->gameOver);
    EXPECT_EQ(body.position(), engine::Vec3(10.0f, 4.0f, 160.0f));
    EXPECT_EQ(rig.principal->transform().position(), engine::Vec3(10.0f, 0.0f, 170.0f));
    // The principal stands at z 170 and the player at z 160, so facing it means a forward of (0,
    // 0, 1).
    EXPECT_NEAR(body.forward().x, 0.0f, 1e-4f) << "still facing the principal frames later";
    EXPECT_NEAR(body.forward().z, 1.0f, 1e-4f);
    EXPECT_TRUE(rig.player->cc->enabled());
    EXPECT_EQ(rig.player->principalBugFixer, 0);
    EXPECT_TRUE(rig.principal->agent->isStopped);
    EXPECT_FALSE(rig.principal->angry);
    EXPECT_EQ(rig.principal->detentions, 1);
    // No rule was broken, so the anger queued nothing before the announcement.
    const std::string queued = rig.Queued();
    // The names are joined by spaces and the last one is the scolding. Which scolding it is
    // varies, so its first five letters are compared and the rest is left open.
    const std::size_t last = queued.rfind(' ');
    EXPECT_EQ(queued.substr(0, last), "delay time15 detention");
    EXPECT_EQ(queued.substr(last + 1, 5), "scold");
}

TEST_F(PrincipalEscort, WithoutDebugModeTheTouchEndsTheGame) {
    Catch(false);
    EXPECT_TRUE(rig.player->gameOver);
}

TEST(PrincipalDetention, LockTimesGrowToNinetyNineAndStay) {
    PrincipalRig rig;
    rig.Wake();
    const int expected[] = {15, 30, 45, 60, 99, 99};
    for (int i = 0; i < 6; ++i) {
        // A detention ends the anger and leaves the principal in the office. Both must be undone
        // before the next touch counts, and the queue is emptied so that the time is found in slot
        // 1 again, behind the delay.
        rig.principal->angry = true;
        rig.principal->inOffice = false;
        rig.queue->ClearAudioQueue();
        rig.principal->OnTriggerStay(*rig.player->cc);
        EXPECT_FLOAT_EQ(rig.door->lockTime, static_cast<float>(expected[i])) << "detention " << i;
        EXPECT_EQ(rig.queue->audioQueue[1]->name, "time" + std::to_string(expected[i]));
    }
    // The count picks the lock time and stops at 4: the fifth detention reads 99 with the count at
    // 4, and so does the sixth.
    EXPECT_EQ(rig.principal->detentions, 4);
    // Touching it again in the office does nothing.
    rig.principal->angry = true;
    // Zeroed so that a new lock of whatever length would show.
    rig.door->lockTime = 0.0f;
    rig.principal->OnTriggerStay(*rig.player->cc);
    EXPECT_EQ(rig.door->lockTime, 0.0f);
}

TEST(PrincipalDetention, ScoldingsFavourTheMiddleLine) {
    struct Case {
        // A number from 0 to 2. The middle line owns the stretch between 0.5 and 1.5, twice as
        // wide as that of either outer line.
        float draw;
        int scold;
    };
    // Rounding half to even: 0 from [0, 0.5], 2 from [1.5, 2], 1 between.
    const Case cases[] = {{0.0f, 0}, {0.5f, 0}, {0.51f, 1}, {1.49f, 1}, {1.5f, 2}, {2.0f, 2}};
    for (const Case& c : cases) EXPECT_EQ(PrincipalScript::ScoldFor(c.draw), c.scold) << c.draw;
}

class PrincipalAndBully : public ::testing::Test {
protected:
    PrincipalAndBully() {
        // In the open, in the principal's sight; its volume is what the sight ray meets.
        bully = rig.principal->bully.get();
        bully->layer = 0;
        bully->transform().SetPosition({10.0f, 0.0f, 0.0f});
        auto& volume = bully->AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        volume.size = {2.0f, 8.0f, 2.0f};
        // The bully stands at height 0, so a box 8 high must be centred at 4 to reach from the
        // ground to 8 and cross the ray.
        volume.center = {0.0f, 4.0f, 0.0f};
        guilty = rig.principal->bullyScript.get();
        rig.Wake();
        rig.principal->inOffice = false;
    }

    int Scoldings() const {
        int count = 0;
        // The loop stops at audioInQueue, so slots past the end of the queue are not counted.
        for (int i = 0; i < rig.queue->audioInQueue; ++i) {
            count += rig.queue->audioQueue[static_cast<std::size_t>(i)]->name == "bullying";
        }
        return count;
    }

    PrincipalRig rig;
    engine::GameObject* bully = nullptr;
    BullyScript* guilty = nullptr;
};

TEST_F(PrincipalAndBully, ScoldsOnlyABullyWhoIsBullyingAndOncePerVisit) {
    guilty->guilt = 0.0f;
    rig.Frame(5);
    EXPECT_EQ(Scoldings(), 0) << "an innocent bully";
    guilty->guilt = 10.0f;
    // Several frames in sight, so that a scolding repeated per frame would push the count above 1.
    rig.Frame(5);
    EXPECT_EQ(Scoldings(), 1);
    EXPECT_EQ(rig.principal->agent->destination(), engine::Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(rig.principal->bullySeen);
    // The bully stays where it is; the exit is reported by hand, which ends the visit and lets the
    // next sighting scold again.
    rig.principal->OnTriggerExit(*bully->GetComponent<engine::BoxCollider>());
    rig.Frame(2);
    EXPECT_EQ(Scoldings(), 2) << "a new visit, a new scolding";
}

TEST_F(PrincipalAndBully, LeavesTheBullyAloneFromTheOffice) {
    guilty->guilt = 10.0f;
    // Guilt is 10, as in the test that does scold, so the office is the one thing that holds the
    // principal back.
    rig.principal->inOffice = true;
    rig.Frame(5);
    EXPECT_EQ(Scoldings(), 0);
}

}  // namespace
}  // namespace game::test
