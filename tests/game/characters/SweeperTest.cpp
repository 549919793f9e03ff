/*
 * Checks the sweeper's cycle of waiting at home, setting out, drawing further destinations and
 * returning, and what it does to those it touches. The fixture builds it through its cast builder
 * and points all its possible destinations at one hall point, so a random draw has a known result.
 * With no navigation mesh the agent cannot travel, which makes the blocked case the normal one
 * here. The timing tests advance the rig frame by frame or by seconds, while the sound test calls
 * the trigger handler directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/SweepScript.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "tests/game/CastRig.h"

namespace game::test {
namespace {

/// The sweeper as its cast builder makes it, home at (20, 0, 0) beside the player, on open
/// ground without a navigation mesh: its agent stands still, as one that is blocked.
class SweeperFixture : public ::testing::Test {
protected:
    SweeperFixture()
        : rig([](CastContext& cast) {
              engine::GameObject& sweeper = cast.Character(characterNames::sweeper);
              // Placed before the game starts, because the sweeper remembers its starting place as
              // the origin it later returns to.
              sweeper.transform().SetPosition(kHome);
              CastSweeper(cast);
          }) {
        body = rig.Find(characterNames::sweeper);
        sweep = body->GetComponent<SweepScript>();
        // Clips this long cannot run out between an event and the check of Sounds().
        sweep->aud_Sweep = Clip("sweep", 100.0f);
        sweep->aud_Intro = Clip("intro", 100.0f);
        AILocationSelectorScript& picker = *sweep->wanderer;
        for (auto& slot : picker.newLocation) slot = &hallPoint;
        hallPoint.transform().SetPosition({0.0f, 0.0f, 50.0f});
    }

    int Sounds() const { return sweep->audioDevice->oneShotCount(); }

    static constexpr engine::Vec3 kHome{20.0f, 0.0f, 0.0f};
    CastRig rig;
    // Declared after rig because its initialiser uses the rig's world; members are initialised in
    // the order of declaration.
    engine::GameObject& hallPoint = rig.scene.ctx.world.CreateObject("HallPoint");
    engine::GameObject* body = nullptr;
    SweepScript* sweep = nullptr;
};

TEST_F(SweeperFixture, SetsOutTwoToThreeMinutesAfterStarting) {
    EXPECT_EQ(sweep->origin, kHome);
    // The wait is drawn at random, so the test reads the value and steps to 0.05 s before and
    // after it.
    const float wait = sweep->waitTime;
    EXPECT_GE(wait, 120.0f);
    EXPECT_LE(wait, 180.0f);
    rig.scene.Seconds(wait - 0.05);
    EXPECT_FALSE(sweep->active);
    rig.scene.Seconds(0.1);
    EXPECT_TRUE(sweep->active);
    EXPECT_EQ(sweep->wanders, 1);
    EXPECT_EQ(sweep->agent->destination(), hallPoint.transform().position());
    EXPECT_EQ(Sounds(), 1) << "the intro";
}

TEST_F(SweeperFixture, BlockedItDrawsADestinationASecondFiveTimesThenGoesHome) {
    // Skips the wait of two to three minutes, so the next frame sets out at once.
    sweep->waitTime = 0.0f;
    rig.scene.Frame();
    ASSERT_TRUE(sweep->active);
    // The frame in which each further destination was started, and the one it turned home in.
    std::vector<int> started{0};
    int home = -1;
    // Five destinations at about a second apiece take some 300 frames. The limit of 360 ends the
    // loop if the sweeper never turns home.
    for (int frame = 1; frame <= 6 * 60 && home < 0; ++frame) {
        rig.scene.Frame();
        // The list starts with one entry for the first destination, so its size is the highest
        // count seen so far. A larger count means a new destination, while the reset to 0 on
        // turning home adds nothing.
        if (sweep->wanders > static_cast<int>(started.size())) started.push_back(frame);
        if (!sweep->active) home = frame;
    }
    ASSERT_EQ(started.size(), 5U);
    for (std::size_t i = 1; i < started.size(); ++i) {
        const int gap = started[i] - started[i - 1];
        // 60 frames make a second; the two extra allow for the check falling a little after the
        // second is up.
        EXPECT_GE(gap, 60) << "not within a second of the last";
        EXPECT_LE(gap, 62) << "and as soon as a second has passed";
    }
    EXPECT_EQ(home - started.back(), 1) << "the fifth is given up in the next physics step";
    EXPECT_EQ(sweep->wanders, 0);
    EXPECT_EQ(sweep->agent->destination(), kHome);
    // A new wait of at least 120 s has been drawn; the bound is a second lower because it may
    // already be running.
    EXPECT_GE(sweep->waitTime, 119.0f);
    rig.scene.Seconds(5.0);
    EXPECT_FALSE(sweep->active) << "the next wait runs";
}

TEST_F(SweeperFixture, SweepsAudiblyOnlyThePlayerAndCharacters) {
    struct Case {
        const char* tag;
        int sounds;
    };
    const Case cases[] = {{"Player", 1}, {"NPC", 1}, {"Door", 0}, {"Untagged", 0}, {"NPC", 1}};
    int expected = 0;
    for (const Case& c : cases) {
        engine::GameObject& other = rig.scene.ctx.world.CreateObject("Other");
        other.tag = c.tag;
        sweep->OnTriggerEnter(other.AddComponent<engine::BoxCollider>());
        // A running total: silent tags must leave it unchanged, and the second NPC shows that a
        // sound still follows them.
        expected += c.sounds;
        EXPECT_EQ(Sounds(), expected) << c.tag;
    }
}

TEST_F(SweeperFixture, CarriesThePlayerUnlessTheBootsAreOn) {
    // The case without boots comes first, because boots put on would still be worn in the next
    // round.
    for (const bool boots : {false, true}) {
        if (boots) rig.playerScript->ActivateBoots();
        rig.MoveTo({0.0f, 4.0f, 0.0f});
        body->transform().SetPosition({2.0f, 0.0f, 0.0f});
        // The velocity is given by hand, since the agent has no mesh to move on.
        sweep->agent->SetVelocity({0.0f, 0.0f, 12.0f});
        rig.scene.Seconds(0.2);
        EXPECT_EQ(rig.playerScript->sweeping, true) << "boots " << boots;
        const float carried = rig.player->transform().position().z;
        if (boots) {
            EXPECT_NEAR(carried, 0.0f, 1e-3f) << "its own input only, and it has none";
        } else {
            // 12 a second for 0.2 s is 2.4 units; the bound of 2 leaves room for a step before the
            // contact is noticed.
            EXPECT_GT(carried, 2.0f) << "12 a second, and 30% of its own steering";
        }
    }
}

}  // namespace
}  // namespace game::test
