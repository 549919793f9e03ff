/*
 * Moves a bare movement component through scripted frames and checks distance and stamina against
 * rate times frame time. It is a second object beside the fixture's player, which is disabled so
 * that only one of them answers the shared input.
 */
#include <gtest/gtest.h>

#include "game/player/PlayerMovement.h"
#include "tests/game/player/PlayerFixture.h"

namespace game::test {

class PlayerMovementTest : public PlayerFixture {
public:
    PlayerMovementTest() {
        engine::GameObject& object = ctx.world.CreateObject("Mover");
        // Clear of the player's capsule, which the physics world would push it out of.
        object.transform().SetPosition({50.0f, 4.0f, 0.0f});
        auto& capsule = object.AddComponent<engine::CharacterController>();
        mover = &object.AddComponent<PlayerMovement>();
        mover->cc = &capsule;
        mover->walkSpeed = 10.0f;
        mover->runSpeed = 16.0f;
        mover->staminaMax = 100.0f;
        mover->staminaDrop = 10.0f;
        mover->staminaRise = 5.0f;
        // The real player stands still beside it.
        player->SetEnabled(false);
    }
    // The mover starts at z 0, so this is also the distance covered.
    float Z() const { return mover->transform().position().z; }
    PlayerMovement* mover = nullptr;
};

TEST_F(PlayerMovementTest, RunsOnStaminaWalksWithoutAndRegainsStandingStill) {
    ctx.time.timeScale = 0.5f;
    Frame();
    EXPECT_EQ(ctx.time.timeScale, 1.0f);  // its start restores time
    ASSERT_TRUE(device.Hold("Run"));
    ASSERT_TRUE(device.SetAxis("Forward", 1.0f));
    Frame();
    // One frame at 16 units a second is about 0.267 units, and it costs 10/60 = 0.167 stamina.
    EXPECT_NEAR(Z(), 16.0f * kDt, 1e-4f);
    EXPECT_NEAR(mover->stamina, 100.0f - 10.0f * kDt, 1e-4f);

    // Run is still held, so the drop to walking speed comes from the empty stamina alone.
    mover->stamina = 0.0f;
    const float before = Z();
    Frame();
    EXPECT_NEAR(Z() - before, 10.0f * kDt, 1e-4f);
    EXPECT_FLOAT_EQ(mover->stamina, 0.0f);  // no penalty below zero

    ASSERT_TRUE(device.SetAxis("Forward", 0.0f));
    Frame(2);
    EXPECT_NEAR(mover->stamina, 2.0f * 5.0f * kDt, 1e-4f);
}

TEST_F(PlayerMovementTest, StickDeflectionScalesRunningToo) {
    Frame();
    ASSERT_TRUE(device.Hold("Run"));
    ASSERT_TRUE(device.SetAxis("Forward", 0.5f));
    Frame();
    // Half of 16 is 8 units a second, whereas PlayerScript runs at full speed on half a stick.
    EXPECT_NEAR(Z(), 8.0f * kDt, 1e-4f);
}

}  // namespace game::test
