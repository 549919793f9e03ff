/*
 * Runs the magic student, its spell and the test agent on the open ground of CharacterRig and
 * checks when their timers let them act. The two rigs here add their character during construction
 * and then call Begin; after that a test moves time on in frames of 1/60 s and reads the scripts'
 * fields. Many waits end just before or just after a limit, so that both sides of it are checked.
 * Contact with the test agent is made by calling its trigger handler directly.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/AgentTest.h"
#include "game/characters/MagicScript.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/player/PlayerScript.h"
#include "tests/game/characters/CharacterRig.h"

namespace game::test {
namespace {

/// The magic student at the origin, the player in plain view 40 units north; each throw is
/// counted, its spell an empty object.
struct MagicRig : CharacterRig {
    MagicRig() {
        engine::GameObject& body = Character("MagicStudent", {0.0f, 0.0f, 0.0f}, 0.0f);
        student = &body.AddComponent<MagicStudentHelper>();
        student->player = player;
        student->wanderer = picker;
        student->wanderTarget = marker;
        // The thrown object carries no MagicScript, so a throw does nothing beyond raising the
        // count. The lambda holds this rig's address, so the rig must stay where it was built.
        student->magicObject = [this](engine::Context& c) -> engine::GameObject& {
            ++throws;
            return c.world.CreateObject("Thrown");
        };
        Begin();
    }
    MagicStudentHelper* student = nullptr;
    int throws = 0;
};

TEST(MagicStudent, NeverThrowsWhileItsCoolDownRuns) {
    struct Case {
        const char* what;
        float coolDown;     // set before the first frame
        double quietUntil;  // no throw (or no second one) before this [s]
        int before, after;  // throws counted then, and 2 s later
    };
    // In the first case 0.5 s of sight plus the 0.4 s wind-up give a throw at 0.9 s. The 25 s run
    // from the start of the wind-up, about 0.5 s, so the count is still 1 at 25.4 s and must be 2
    // by 27.4 s.
    const Case cases[] = {
        {"a throw 0.9 s in, the next 25 s after its start", 0.0f, 25.4, 1, 2},
        {"after a detention's lock time + 15", 20.0f, 20.4, 0, 1},
    };
    for (const Case& c : cases) {
        MagicRig rig;
        rig.student->magicCooldown = c.coolDown;
        rig.Seconds(c.quietUntil);
        EXPECT_EQ(rig.throws, c.before) << c.what;
        EXPECT_GE(rig.student->magicCooldown, 0.0f) << "never below 0";
        rig.Seconds(2.0);
        EXPECT_EQ(rig.throws, c.after) << c.what;
    }
}

TEST(MagicStudent, ABreakInSightStartsTheHalfSecondAgain) {
    MagicRig rig;
    rig.Seconds(0.4);
    rig.ShowPlayer(false);
    rig.Frame(3);
    EXPECT_EQ(rig.student->timeSeenPlayer, 0.0f);
    rig.ShowPlayer(true);
    rig.Seconds(0.45);
    EXPECT_EQ(rig.student->magicCooldown, 0.0f) << "0.4 + 0.45 s seen, but not unbroken";
    rig.Seconds(0.1);
    EXPECT_GT(rig.student->magicCooldown, 24.0f) << "a full half second: it winds up";
    // By now the player has been back in sight for 1.0 s, and the throw was due at 0.5 + 0.4 = 0.9
    // s. The next wait ends at 1.65 s, past the 0.9 + 0.6 = 1.5 s at which the student walks on.
    rig.Seconds(0.45);
    EXPECT_EQ(rig.throws, 1) << "the spell leaves after the 0.4 s wind-up";
    EXPECT_TRUE(rig.student->agent->isStopped);
    rig.Seconds(0.65);
    EXPECT_FALSE(rig.student->agent->isStopped) << "walks on 0.6 s after the throw";
}

TEST(MagicSpell, AMissFliesStraightAndVanishesThirtySecondsAfterTheThrow) {
    // The player stands 80 units off the spell's path along +x, so there is nothing for it to hit.
    CharacterRig rig({0.0f, 4.0f, -80.0f});
    engine::GameObject& spell = rig.ctx.world.CreateObject("Spell");
    spell.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    spell.AddComponent<engine::Rigidbody>();
    spell.AddComponent<engine::SphereCollider>().isTrigger = true;
    spell.AddComponent<MagicScript>().speed = 2.0f;
    rig.Begin();
    rig.Seconds(29.9);
    // Stops the test if the spell is already gone, since the lines below read through a reference
    // to it. The distance is 2 units a second for 29.9 s, which is 59.8.
    ASSERT_EQ(rig.ctx.world.Find("Spell"), &spell);
    EXPECT_NEAR(spell.transform().position().x, 59.8f, 0.2f);
    EXPECT_NEAR(spell.transform().position().z, 0.0f, 1e-4f) << "straight along its facing";
    rig.Seconds(0.2);
    EXPECT_EQ(rig.ctx.world.Find("Spell"), nullptr);
}

/// The test agent at the origin, its one spot 40 units east; the player beside it, with a
/// player component that only holds its speeds.
struct TestAgentRig : CharacterRig {
    TestAgentRig() : CharacterRig({1.0f, 4.0f, 0.0f}) {
        speeds = &player->AddComponent<PlayerScript>();
        speeds->SetEnabled(false);
        engine::GameObject& spot = ctx.world.CreateObject("Spot");
        spot.transform().SetPosition({40.0f, 0.0f, 0.0f});
        engine::GameObject& body = Character("TestAgent", {0.0f, 0.0f, 0.0f}, 25.0f);
        tester = &body.AddComponent<AgentTest>();
        tester->player = player;
        tester->playerScript = speeds;
        tester->wanderer = picker;
        tester->wanderTarget = marker;
        tester->places = {&spot};
        Begin();
        Frame();
    }
    void WalkIntoIt() { tester->OnTriggerEnter(*playerBox); }
    void SetSpeeds(float walk, float run) {
        speeds->walkSpeed = walk;
        speeds->runSpeed = run;
    }

    PlayerScript* speeds = nullptr;
    AgentTest* tester = nullptr;
};

TEST(TestAgent, CarriesThePlayerToItsSpotAndLetsGoAtTheRestoredSpeeds) {
    TestAgentRig rig;
    // Neither value is one the agent hands back, so the 10 and 16 checked at the end can only have
    // been set by the agent.
    rig.SetSpeeds(3.0f, 4.0f);
    rig.WalkIntoIt();
    EXPECT_TRUE(rig.tester->takingPlayerToSpot);
    EXPECT_EQ(rig.speeds->walkSpeed, 0.0f);
    rig.Seconds(0.5);
    const engine::Vec3 held = rig.player->transform().position();
    const engine::Vec3 carrier = rig.tester->transform().position();
    EXPECT_GT(carrier.x, 5.0f);
    EXPECT_FLOAT_EQ(held.x, carrier.x);
    EXPECT_FLOAT_EQ(held.z, carrier.z);
    EXPECT_FLOAT_EQ(held.y, 4.0f) << "keeps the player's height";
    // At 25 units a second the 40 units take about 1.6 s, so 2.5 s in all leaves time to arrive
    // and let go.
    rig.Seconds(2.0);
    EXPECT_FALSE(rig.tester->takingPlayerToSpot);
    EXPECT_TRUE(rig.tester->coolingDown);
    EXPECT_EQ(rig.speeds->walkSpeed, 10.0f);
    EXPECT_EQ(rig.speeds->runSpeed, 16.0f) << "whatever they were before";
}

TEST(TestAgent, IgnoresThePlayerForTwentyFiveSecondsAfterLettingGo) {
    TestAgentRig rig;
    rig.WalkIntoIt();
    // Stops on the frame that starts the block, so the waits below count from the release. The
    // limit of 300 frames, 5 s, keeps a failed trip from looping forever.
    for (int frame = 0; frame < 300 && !rig.tester->coolingDown; ++frame) rig.Frame();
    ASSERT_TRUE(rig.tester->coolingDown) << "let go at its spot";
    // The waits add up: the touches come 0.1 s and 24.8 s into the block, and the last one after
    // the loop at 25.1 s.
    for (const double wait : {0.1, 24.7}) {
        rig.Seconds(wait);
        rig.SetSpeeds(10.0f, 16.0f);
        rig.WalkIntoIt();
        EXPECT_FALSE(rig.tester->takingPlayerToSpot) << wait << " s into the block";
        EXPECT_EQ(rig.speeds->walkSpeed, 10.0f);
    }
    rig.Seconds(0.3);
    EXPECT_FALSE(rig.tester->coolingDown);
    rig.WalkIntoIt();
    EXPECT_TRUE(rig.tester->takingPlayerToSpot) << "grabs again once the block is over";
}

}  // namespace
}  // namespace game::test
