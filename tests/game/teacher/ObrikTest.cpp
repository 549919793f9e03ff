/*
 * Tests the teacher's anger, hearing, movement and sight one at a time in a small rig. Anger sets
 * the pause between slaps, each slap drives the agent for a fixed number of physics steps, and
 * noises or sight choose where it is driven. A heard noise leaves its priority behind, and quieter
 * ones are ignored until a wander or a sighting clears it. Tests of hearing therefore hide the
 * player first, since a sighting would overwrite the destination they check.
 */
#include <gtest/gtest.h>

#include "tests/game/teacher/TeacherRig.h"

namespace game::test {
namespace {

// The two places lie on opposite sides, so the agent's destination tells at once which noise was
// followed.
constexpr engine::Vec3 kDoor{10.0f, 0.0f, 0.0f};
constexpr engine::Vec3 kAlarm{-10.0f, 0.0f, 0.0f};

TEST(ObrikAnger, RaisesAtLeastToAHalfAndDerivesThePause) {
    struct Case {
        const char* what;
        float anger, speedScale, value, expectAnger, expectWait;
    };
    // The pauses fit 3 - 3a / (a + 2 / s) for anger a and speed scale s: 0.5 at scale 1 gives 3 -
    // 1.5 / 2.5 = 2.4, and 4 gives 3 - 12 / 6 = 1. The first row would fall to 0.2 and is held at
    // 0.5. The last adds nothing, yet the pause is still worked out.
    const Case cases[] = {
        {"calming below a half stops there", 1.2f, 1.0f, -1.0f, 0.5f, 2.4f},
        {"speed scale 2 at anger 1", 0.0f, 2.0f, 1.0f, 1.0f, 1.5f},
        {"a small first step is raised", 0.0f, 1.0f, 0.2f, 0.5f, 2.4f},
        {"very angry: a short pause", 4.0f, 1.0f, 0.0f, 4.0f, 1.0f},
    };
    for (const Case& c : cases) {
        TeacherRig rig;
        rig.obrik->obrikAnger = c.anger;
        rig.obrik->obrikSpeedScale = c.speedScale;
        rig.obrik->GetAngry(c.value);
        EXPECT_FLOAT_EQ(rig.obrik->obrikAnger, c.expectAnger) << c.what;
        EXPECT_NEAR(rig.obrik->obrikWait, c.expectWait, 1e-5f) << c.what;
    }
}

TEST(ObrikAnger, TemporaryAngerDecaysInGameTimeOnly) {
    TeacherRig rig;
    rig.Frame();
    rig.obrik->GetTempAngry(0.25f);
    rig.ctx.time.timeScale = 0.0f;
    rig.Seconds(5.0);
    EXPECT_FLOAT_EQ(rig.obrik->obrikTempAnger, 0.25f) << "frozen while time stands";
    rig.ctx.time.timeScale = 1.0f;
    // At 0.02 a second, 0.25 lasts 12.5 s, so a trace of 0.002 is left here. The next 0.2 s go
    // past the end, and the result must be exactly 0, not negative.
    rig.Seconds(12.4);
    EXPECT_GT(rig.obrik->obrikTempAnger, 0.0f);
    rig.Seconds(0.2);
    EXPECT_EQ(rig.obrik->obrikTempAnger, 0.0f) << "0.02 a second: gone after 12.5 s";
}

TEST(ObrikAnger, EndlessModeAngersByItselfEachPeriod) {
    TeacherRig rig;
    rig.obrik->endless = true;
    rig.obrik->obrikAnger = 1.0f;
    rig.obrik->angerRate = 0.5f;
    rig.obrik->angerRateRate = 0.25f;
    rig.obrik->angerFrequency = 1.0f;
    rig.obrik->timeToAnger = 1.0f;
    // The first period adds 0.5 to reach 1.5, and the rate then grows to 0.75, so the second gives
    // 2.25. The extra tenth of a second keeps both checks clear of the period's edge.
    rig.Seconds(1.1);
    EXPECT_FLOAT_EQ(rig.obrik->obrikAnger, 1.5f);
    rig.Seconds(1.0);
    EXPECT_FLOAT_EQ(rig.obrik->obrikAnger, 2.25f) << "each step grows by angerRateRate";
}

TEST(ObrikHearing, FollowsTheLoudestNoiseUntilARetarget) {
    TeacherRig rig;
    rig.HidePlayer();
    rig.Frame();
    ObrikScript& obrik = *rig.obrik;
    obrik.Hear(kAlarm, 8.0f);
    obrik.Hear(kDoor, 1.0f);
    EXPECT_EQ(rig.agent->destination(), kAlarm) << "a door does not divert from an alarm";
    obrik.Hear(kDoor, 8.0f);
    EXPECT_EQ(rig.agent->destination(), kDoor) << "an equal noise replaces the last";
    obrik.Wander();
    EXPECT_EQ(obrik.currentPriority, 0.0f);
    obrik.Hear(kAlarm, 1.0f);
    EXPECT_EQ(rig.agent->destination(), kAlarm) << "after a wander any noise is followed";
    obrik.TargetPlayer();
    obrik.Hear(kDoor, 1.0f);
    EXPECT_EQ(rig.agent->destination(), kDoor) << "after sight too";
}

TEST(ObrikHearing, DeafHearsNothingButStillSeesAndRecovers) {
    TeacherRig rig;
    rig.HidePlayer();
    rig.Frame();
    rig.obrik->ActivateAntiHearing(30.0f);
    rig.obrik->Hear(kAlarm, 8.0f);
    EXPECT_NE(rig.agent->destination(), kAlarm);
    // Hiding the player works through this collider, so enabling it makes them visible again while
    // the teacher is still deaf.
    rig.player->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    rig.Frame(3);
    EXPECT_TRUE(rig.obrik->db);
    EXPECT_EQ(rig.agent->destination(), rig.player->transform().position());
    rig.HidePlayer();
    rig.Seconds(30.1);
    EXPECT_FALSE(rig.obrik->antiHearing);
    rig.obrik->Hear(kAlarm, 8.0f);
    EXPECT_EQ(rig.agent->destination(), kAlarm);
}

/// Records, after every physics step, whether the teacher's agent was driven.
struct BurstCounter : engine::Component {
    std::string_view TypeName() const override { return "BurstCounter"; }
    void FixedUpdate() override {
        if (agent->speed > 0.0f) ++driven;
    }
    engine::NavMeshAgent* agent = nullptr;
    int driven = 0;
};

TEST(ObrikSlaps, EachSlapDrivesTenPhysicsStepsAtAnyFrameRate) {
    for (const double fps : {30.0, 60.0, 144.0}) {
        TeacherRig rig(100.0f);  // one slap, then a long pause
        // Created after the teacher, so it counts after the teacher's own step.
        auto& counter = rig.ctx.world.CreateObject("Counter").AddComponent<BurstCounter>();
        counter.agent = rig.agent;
        // Only the frame length changes between rounds. The burst is counted in physics steps, so
        // frames that hold several steps or none must still give ten.
        rig.Seconds(1.0, 1.0 / fps);
        EXPECT_EQ(counter.driven, 10) << fps << " frames a second";
        EXPECT_EQ(rig.agent->speed, 0.0f) << "stands between slaps";
    }
}

TEST(ObrikSlaps, ATeacherStandingStillWandersOnlyAfterASecond) {
    TeacherRig rig(0.25f);
    rig.HidePlayer();
    rig.Frame();
    rig.obrik->Hear(kAlarm, 8.0f);
    rig.Seconds(0.9);
    EXPECT_EQ(rig.obrik->currentPriority, 8.0f) << "retargeted less than a second ago";
    // That makes 1.3 s since the noise: past the one-second limit, with room for the next slap, as
    // slaps come about every 0.25 s.
    rig.Seconds(0.4);
    EXPECT_EQ(rig.obrik->currentPriority, 0.0f) << "a slap found it where the last one left it";
    EXPECT_EQ(rig.agent->destination(), rig.obrik->wanderTarget->transform().position());
}

TEST(ObrikSlaps, ATeacherThatMovedKeepsItsGoal) {
    TeacherRig rig(0.25f);
    rig.HidePlayer();
    rig.Frame();
    rig.obrik->Hear(kAlarm, 8.0f);
    // Three seconds pass, well beyond the limit above, but a shift of 0.5 before each quarter
    // second means that no slap finds the teacher where the last one left it.
    for (int i = 0; i < 12; ++i) {
        rig.obrik->transform().Translate({0.0f, 0.0f, 0.5f});
        rig.Seconds(0.25);
    }
    EXPECT_EQ(rig.obrik->currentPriority, 8.0f);
}

TEST(ObrikSight, SeesAnOpenPlayerAndLosesThemBehindAWall) {
    TeacherRig rig;
    rig.Frame(3);
    EXPECT_TRUE(rig.obrik->db);
    EXPECT_EQ(rig.agent->destination(), rig.player->transform().position());
    engine::GameObject& wall = rig.ctx.world.CreateObject("Wall");
    // The wall is centred at height 5 and is 10 tall, so it reaches from the floor up to 10 and
    // leaves no gap below to see through.
    wall.transform().SetPosition({0.0f, 5.0f, 10.0f});
    wall.AddComponent<engine::BoxCollider>().size = {20.0f, 10.0f, 1.0f};
    // The player was already seen, so this also proves that sight is checked anew and dropped, not
    // kept once gained.
    rig.Frame(3);
    EXPECT_FALSE(rig.obrik->db);
}

}  // namespace
}  // namespace game::test
