#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/characters/BullyScript.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "tests/game/CastRig.h"

namespace game::test {
namespace {

/// The bully as its cast builder makes it, waiting under the floor of a corner of the school
/// with the player at (0, 4, 0). Its hall points stand a floor-height below the player's centre, so
/// a bully placed on one stands at the player's height; all sixteen start at one point, 40 east.
class BullyFixture : public ::testing::Test {
protected:
    BullyFixture()
        : rig([](CastContext& cast) {
              // Under the floor until it first appears, as in the school.
              cast.Character(characterNames::bully).transform().SetPosition({0.0f, -20.0f, 0.0f});
              CastBully(cast);
          }) {
        bully = rig.Find(characterNames::bully)->GetComponent<BullyScript>();
        gc = rig.scene.gc;
        // Long clips: every one played is still sounding when a test counts them.
        bully->aud_Taunts = {Clip("taunt1", 100.0f), Clip("taunt2", 100.0f)};
        bully->aud_Thanks = {Clip("thanks1", 100.0f), Clip("thanks2", 100.0f)};
        bully->aud_Denied = Clip("denied", 100.0f);
        HallPoints({{40.0f, 0.0f, 0.0f}});
    }

    /// Hall point i stands on the floor at `offsets[i % size]` from the player.
    void HallPoints(const std::vector<engine::Vec3>& offsets) {
        AILocationSelectorScript& picker = *bully->wanderer;
        for (int i = 0; i <= AILocationSelectorScript::kLastHallPoint; ++i) {
            engine::GameObject& point = rig.scene.ctx.world.CreateObject("HallPoint");
            point.transform().SetPosition(kPlayer +
                                          offsets[static_cast<std::size_t>(i) % offsets.size()] +
                                          engine::Vec3{0.0f, -4.0f, 0.0f});
            picker.newLocation[static_cast<std::size_t>(i)] = &point;
        }
    }

    float DistanceToPlayer() const {
        return glm::length(bully->transform().position() - rig.player->transform().position());
    }
    int Sounds() const { return bully->audioDevice->oneShotCount(); }
    void WalkIn() { bully->OnTriggerEnter(*rig.playerScript->cc); }

    static constexpr engine::Vec3 kPlayer{0.0f, 4.0f, 0.0f};
    CastRig rig;
    BullyScript* bully = nullptr;
    GameControllerScript* gc = nullptr;
};

TEST_F(BullyFixture, ShowsUpAfterOneToTwoMinutesAtAHallPointFiveAbove) {
    EXPECT_GE(bully->waitTime, 60.0f);
    EXPECT_LE(bully->waitTime, 120.0f);
    EXPECT_FALSE(bully->active);
    rig.scene.Seconds(bully->waitTime + 0.05);
    EXPECT_TRUE(bully->active);
    EXPECT_EQ(bully->transform().position(), engine::Vec3(40.0f, 5.0f, 0.0f));
}

TEST_F(BullyFixture, NeverAppearsWithinTwentyOfThePlayer) {
    // A hair past 20 is far enough: 19.976 across and 1 up.
    HallPoints(
        {{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 19.9f}, {-19.976f, 0.0f, 0.0f}, {0.0f, 0.0f, 45.0f}});
    int atTwenty = 0;
    for (int i = 0; i < 100; ++i) {
        bully->Activate();
        ASSERT_TRUE(bully->active);
        EXPECT_GE(DistanceToPlayer(), 20.0f - 1e-4f);
        atTwenty += DistanceToPlayer() < 20.01f;
        bully->Reset();
    }
    EXPECT_GT(atTwenty, 0);
}

TEST_F(BullyFixture, StaysPastThreeMinutesWhileThePlayerIsNearAndLeavesWhenFar) {
    HallPoints({{0.0f, 0.0f, 119.0f}});
    bully->Activate();
    bully->activeTime = 179.9f;
    rig.scene.Seconds(30.0);
    EXPECT_TRUE(bully->active) << "the player is 119 away";
    EXPECT_GT(bully->activeTime, 200.0f);
    // 120 away is far enough: it goes in that very frame, 20 straight down.
    rig.MoveTo({0.0f, 4.0f, -1.0f});
    EXPECT_FALSE(bully->active);
    EXPECT_EQ(bully->activeTime, 0.0f);
    EXPECT_EQ(bully->transform().position(), engine::Vec3(0.0f, -15.0f, 119.0f));
    EXPECT_GE(bully->waitTime, 59.9f);
    EXPECT_LE(bully->waitTime, 120.0f);
}

TEST_F(BullyFixture, TauntsOncePerAppearanceAndBulliesWhileItSeesThePlayer) {
    HallPoints({{0.0f, 0.0f, 25.0f}});
    bully->Activate();
    rig.scene.Frame(3);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_TRUE(bully->spoken);
    EXPECT_GT(bully->guilt, 9.9f);
    // Out of its 30 and back: no second taunt, and the bullying ran down meanwhile.
    rig.MoveTo({0.0f, 4.0f, -10.0f});
    rig.scene.Seconds(2.0);
    EXPECT_LT(bully->guilt, 8.1f);
    rig.MoveTo(kPlayer);
    rig.scene.Frame(3);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_GT(bully->guilt, 9.9f);
    // The next appearance may taunt again.
    bully->Reset();
    bully->Activate();
    rig.scene.Frame(3);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(BullyFixture, AWallHidesThePlayer) {
    HallPoints({{0.0f, 0.0f, 25.0f}});
    engine::GameObject& wall = rig.scene.ctx.world.CreateObject("Wall");
    wall.transform().SetPosition({0.0f, 5.0f, 12.0f});
    wall.AddComponent<engine::BoxCollider>().size = {20.0f, 10.0f, 1.0f};
    bully->Activate();
    rig.scene.Frame(3);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_LE(bully->guilt, 0.0f);
}

TEST_F(BullyFixture, ThePrincipalsTouchCountsOnlyWithinTenSecondsOfTheLastSighting) {
    engine::GameObject& principal = rig.scene.ctx.world.CreateObject("Rizadorer ad uda Rizaz");
    auto& touch = principal.AddComponent<engine::BoxCollider>();
    engine::GameObject& stranger = rig.scene.ctx.world.CreateObject("ObrikRunning");
    auto& passerby = stranger.AddComponent<engine::BoxCollider>();
    HallPoints({{0.0f, 0.0f, 25.0f}});
    struct Case {
        double secondsAway;
        bool sentAway;
    };
    for (const Case c : {Case{9.9, true}, Case{10.1, false}}) {
        bully->Reset();
        bully->Activate();
        rig.MoveTo(kPlayer);
        rig.scene.Frame(2);
        rig.MoveTo({0.0f, 4.0f, -20.0f});  // out of its sight from here on
        rig.scene.Seconds(c.secondsAway);
        bully->OnTriggerStay(passerby);
        EXPECT_TRUE(bully->active) << "only the principal's touch counts";
        bully->OnTriggerStay(touch);
        EXPECT_EQ(bully->active, !c.sentAway) << c.secondsAway << " s after it saw the player";
    }
}

TEST_F(BullyFixture, TakesTheOnlyItemFromItsSlot) {
    for (int i = 0; i < 20; ++i) {
        bully->Activate();
        gc->item = {0, 0, 7};
        WalkIn();
        EXPECT_EQ(gc->item, (std::array<int, 3>{0, 0, 0}));
        EXPECT_FALSE(bully->active) << "paid, it goes";
    }
    EXPECT_EQ(Sounds(), 20) << "a thank-you each time";
}

TEST_F(BullyFixture, TakesFromTheMiddleSlotAboutHalfTheTime) {
    std::array<int, 3> taken{};
    constexpr int kSeeds = 400;
    for (int seed = 0; seed < kSeeds; ++seed) {
        rig.scene.ctx.random.Seed(static_cast<std::uint64_t>(seed));
        bully->Activate();
        gc->item = {1, 2, 3};
        WalkIn();
        for (std::size_t slot = 0; slot < 3; ++slot) taken[slot] += gc->item[slot] == 0;
    }
    EXPECT_EQ(taken[0] + taken[1] + taken[2], kSeeds) << "one item each time";
    EXPECT_NEAR(taken[1], kSeeds / 2.0, 40);
    EXPECT_NEAR(taken[0], kSeeds / 4.0, 35);
    EXPECT_NEAR(taken[2], kSeeds / 4.0, 35);
}

TEST_F(BullyFixture, EmptyPocketsAreRefusedAndItStays) {
    bully->Activate();
    gc->item = {0, 0, 0};
    WalkIn();
    EXPECT_TRUE(bully->active);
    EXPECT_EQ(Sounds(), 1);
}

}  // namespace
}  // namespace game::test
