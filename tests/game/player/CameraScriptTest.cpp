/*
 * Tests the camera in two parts: the arithmetic of a single hop step, from a table, and the whole
 * component following a player through scripted frames. The table calls StepJump directly and
 * needs neither frames nor input. The other tests first run one frame to start the camera, and
 * only then hold keys or change the player's state.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/player/CameraScript.h"
#include "tests/game/player/PlayerFixture.h"

namespace game::test {

struct JumpCase {
    const char* what;
    float height;
    float velocity;
    bool pressed;
    float expectedHeight;
    float expectedVelocity;
};

// GoogleTest finds this through the namespace of JumpCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const JumpCase& c, std::ostream* out) {
    *out << c.what;
}

class RopeJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(RopeJumpTest, HopsOnlyFromTheGround) {
    const JumpCase& c = GetParam();
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    auto& camera = ctx.world.CreateObject("Camera").AddComponent<CameraScript>();
    camera.initVelocity = 12.0f;
    camera.gravity = 25.0f;
    camera.jumpHeight = c.height;
    camera.velocity = c.velocity;
    camera.StepJump(0.1f, c.pressed);
    EXPECT_NEAR(camera.jumpHeight, c.expectedHeight, 1e-5f);
    EXPECT_NEAR(camera.velocity, c.expectedVelocity, 1e-5f);
    // The vector has to follow the height in the same step.
    EXPECT_EQ(camera.jumpHeightV3, (engine::Vec3{0.0f, camera.jumpHeight, 0.0f}));
}

// Each step takes 25 * 0.1 = 2.5 off the velocity and then moves by the new velocity: 12 becomes
// 9.5 and lifts the camera 0.95. Landing from 0.1 at -5 would reach -0.65, so the height is held
// at 0 while the velocity stays -7.5, unless a press replaces it with 12.
INSTANTIATE_TEST_SUITE_P(
    Rope, RopeJumpTest,
    ::testing::Values(
        JumpCase{"a press on the ground starts a hop", 0.0f, 0.0f, true, 0.0f, 12.0f},
        JumpCase{"in the air it keeps falling", 1.0f, 2.0f, true, 1.0f - 0.05f, -0.5f},
        JumpCase{"rising with the new velocity", 0.0f, 12.0f, false, 0.95f, 9.5f},
        JumpCase{"landing clamps to the ground", 0.1f, -5.0f, false, 0.0f, -7.5f},
        JumpCase{"a press as it lands starts again", 0.1f, -5.0f, true, 0.0f, 12.0f}));

class CameraScriptTest : public PlayerFixture {
public:
    CameraScriptTest() {
        engine::GameObject& object = ctx.world.CreateObject("Main Camera");
        object.transform().SetPosition({0.0f, 5.0f, 0.0f});
        camera = &object.AddComponent<CameraScript>();
        camera->player = body;
        camera->ps = player;
        camera->gravity = 25.0f;
        camera->initVelocity = 12.0f;
        teacher = &ctx.world.CreateObject("Obrik");
        teacher->transform().SetPosition({20.0f, 0.0f, 30.0f});
        camera->obrik = teacher;
    }
    engine::Vec3 Euler() const { return camera->transform().eulerAngles(); }
    CameraScript* camera = nullptr;
    engine::GameObject* teacher = nullptr;
};

TEST_F(CameraScriptTest, FollowsAndLooksBehindWhileHeld) {
    Frame();
    // The camera at height 5 less the player at height 4.
    EXPECT_EQ(camera->offset, (engine::Vec3{0.0f, 1.0f, 0.0f}));
    ASSERT_TRUE(device.Hold("Look Behind"));
    Frame();
    EXPECT_EQ(camera->lookBehind, 180);
    EXPECT_NEAR(Euler().y, 180.0f, 1e-3f);
    ASSERT_TRUE(device.Release("Look Behind"));
    // One frame after the release the view is forward again, so looking behind lasts as long as
    // the key is held and is no toggle.
    Frame();
    EXPECT_EQ(camera->lookBehind, 0);
    EXPECT_NEAR(Euler().y, 0.0f, 1e-3f);
}

TEST_F(CameraScriptTest, TheRopeGameIgnoresLookingBehindAndHopsOnSpace) {
    Frame();
    player->ActivateJumpRope();
    ASSERT_TRUE(device.Hold("Look Behind"));
    ASSERT_TRUE(device.Press("space"));
    Frame();
    EXPECT_EQ(camera->lookBehind, 0);
    EXPECT_NEAR(Euler().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->velocity, 12.0f);
    // The press only set the velocity, with the height still 0 as in the table's first case; the
    // next frame is the first to lift the camera.
    Frame();
    EXPECT_GT(camera->transform().position().y, 5.0f);
}

TEST_F(CameraScriptTest, ACaughtPlayerSeesTheTeachersFace) {
    Frame();
    player->gameOver = true;
    Frame();
    // The teacher stands unturned at (20, 0, 30), so the camera goes 2 units ahead of it along +z
    // and 5 up, then turns by 180 degrees to look back at it.
    EXPECT_EQ(camera->transform().position(), (engine::Vec3{20.0f, 5.0f, 32.0f}));
    EXPECT_NEAR(Euler().y, 180.0f, 1e-3f);
}

}  // namespace game::test
