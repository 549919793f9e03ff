/*
 * Checks the numbers that the named axes return when keys, sticks, pointer, wheel, touch and
 * scripts feed them. Each case sets its devices, runs a frame so that the Input polls them, and
 * compares the axis with a value worked out by hand. Walking axes take the strongest source, while
 * the turning and wheel axes report motion or steps for the current frame. Sticks and keys hold
 * their state between frames, so the tables undo or overwrite it before the next case.
 */
#include <vector>

#include "tests/engine/input/InputFixture.h"
#include "tests/engine/input/SdlEvents.h"

namespace engine::test {
namespace {

constexpr SDL_JoystickID kPad = 4;

/// Raw SDL value for a stick deflection; the 0.2 dead zone then rescales it.
Sint16 Raw(float deflection) {
    // Truncation makes 0.6 into 19660, a hair under 0.6, which the tolerances of the checks
    // absorb.
    return static_cast<Sint16>(deflection * 32767.0f);
}

class InputAxesTest : public InputFixture {
public:
    void Stick(SDL_GameControllerAxis axis, float deflection) {
        input.HandleEvent(PadAxisEvent(kPad, axis, Raw(deflection)));
    }
    void HoldKeys(const std::vector<Key>& keys, bool down) {
        for (Key key : keys) input.FeedKey(key, down);
    }
};

TEST_F(InputAxesTest, KeyboardAndStickFeedOneAxisAndTheLargerDeflectionWins) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        float stickUp;  // deflection away from the player; SDL's y points down
        float scripted;
        float forward;
    };
    // With the 0.2 dead zone a stick at 0.6 reads (0.6 - 0.2) / (1 - 0.2) = 0.5, and 0.15 reads 0.
    // Opposite keys sum to 0 before the comparison, so W and S together leave the stick's 0.5 as
    // the larger deflection.
    const Case cases[] = {
        {"nothing", {}, 0.0f, 0.0f, 0.0f},
        {"W", {Key::W}, 0.0f, 0.0f, 1.0f},
        {"up arrow", {Key::UpArrow}, 0.0f, 0.0f, 1.0f},
        {"S", {Key::S}, 0.0f, 0.0f, -1.0f},
        {"stick 0.6 forward rescaled past the dead zone", {}, 0.6f, 0.0f, 0.5f},
        {"stick inside the dead zone", {}, 0.15f, 0.0f, 0.0f},
        {"stick fully back", {}, -1.0f, 0.0f, -1.0f},
        {"S beats a small forward stick", {Key::S}, 0.6f, 0.0f, -1.0f},
        {"W and a full stick do not add up", {Key::W}, 1.0f, 0.0f, 1.0f},
        {"W and S cancel, the stick remains", {Key::W, Key::S}, 0.6f, 0.0f, 0.5f},
        {"script beats a smaller stick", {}, 0.6f, -0.7f, -0.7f},
        {"key beats the script", {Key::W}, 0.0f, -0.7f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldKeys(c.keys, true);
        Stick(SDL_CONTROLLER_AXIS_LEFTY, -c.stickUp);
        // Set in every case, even to 0, because that overwrites the previous case's scripted
        // value.
        ASSERT_TRUE(device.SetAxis("Forward", c.scripted));
        Frame();
        EXPECT_NEAR(input.GetAxis("Forward"), c.forward, 1e-4f);
        // Only the keys need undoing, as the next case sets the stick and the script afresh.
        HoldKeys(c.keys, false);
    }
}

TEST_F(InputAxesTest, StrafeReadsADArrowsAndTheStickX) {
    struct Case {
        Key key;
        float stickRight;
        float strafe;
    };
    // The rows with Key::Unknown press no real key, which leaves the stick to act alone.
    const Case cases[] = {
        {Key::D, 0.0f, 1.0f},          {Key::A, 0.0f, -1.0f},      {Key::RightArrow, 0.0f, 1.0f},
        {Key::LeftArrow, 0.0f, -1.0f}, {Key::Unknown, 1.0f, 1.0f}, {Key::Unknown, -0.6f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KeyName(c.key)));
        input.FeedKey(c.key, true);
        Stick(SDL_CONTROLLER_AXIS_LEFTX, c.stickRight);
        Frame();
        EXPECT_NEAR(input.GetAxis("Strafe"), c.strafe, 1e-4f);
        // Sideways input must not spill into the other walking axis.
        EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
        input.FeedKey(c.key, false);
    }
}

TEST_F(InputAxesTest, MouseXUnitsHoldForPointerStickAndTouch) {
    input.touchControls().SetEnabled(true);
    struct Case {
        const char* what;
        int screenWidth;
        double frameSeconds;
        std::function<void(InputAxesTest&)> act;
        float mouseX;
    };
    // The pointer gives 0.001 per pixel, and two events in one frame add up: -120 and -80 px make
    // -0.2. The stick gives 0.9 per second, so the value per frame doubles from 60 to 30 fps.
    // Touch goes by the share of the screen width: 100 of 1280 px and 200 of 2560 px both give
    // 0.1.
    const Case cases[] = {
        {"pointer 50 px right", 1280, 1.0 / 60,
         [](auto& t) {
             // The vertical 7 px must not show up in Mouse X.
             t.input.FeedPointerMove({400.0f, 300.0f}, {50.0f, 7.0f});
         },
         0.05f},
        {"pointer 200 px left in two events", 1280, 1.0 / 60,
         [](auto& t) {
             t.input.FeedPointerMove({400.0f, 300.0f}, {-120.0f, 0.0f});
             t.input.FeedPointerMove({300.0f, 300.0f}, {-80.0f, 0.0f});
         },
         -0.2f},
        {"right stick full at 60 fps", 1280, 1.0 / 60,
         [](auto& t) { t.Stick(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f); }, 0.9f / 60.0f},
        {"right stick full at 30 fps", 1280, 1.0 / 30,
         [](auto& t) { t.Stick(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f); }, 0.9f / 30.0f},
        {"right stick 0.6 left", 1280, 1.0 / 60,
         [](auto& t) { t.Stick(SDL_CONTROLLER_AXIS_RIGHTX, -0.6f); }, -0.5f * 0.9f / 60.0f},
        {"touch drag 100 px on a 1280-wide screen", 1280, 1.0 / 60,
         [](auto& t) {
             t.device.TouchMove(0, {1000.0f, 100.0f});
         },
         0.1f},
        {"touch drag 200 px on a 2560-wide screen", 2560, 1.0 / 60,
         [](auto& t) {
             t.device.TouchMove(0, {1000.0f, 100.0f});
         },
         0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.screenWidth = c.screenWidth;
        // Keeps the screen at 16:9, so 1280 goes with 720 and 2560 with 1440.
        ctx.screenHeight = c.screenWidth * 9 / 16;
        device.TouchDown(0, {900.0f, 100.0f});  // on the turning area; no motion yet
        Frame(c.frameSeconds);
        c.act(*this);
        Frame(c.frameSeconds);
        EXPECT_NEAR(input.GetAxis("Mouse X"), c.mouseX, 1e-6f);
        device.TouchUp(0);
        // Without this the stick would go on turning and the frame below could not read 0.
        Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f);
        Frame(c.frameSeconds);
        EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "a frame without motion reads 0";
    }
}

TEST_F(InputAxesTest, StickTurningUsesUnscaledTimeSoItWorksWhilePaused) {
    // With game time stopped, turning by scaled time would give 0; real time gives 0.9 * 0.02 =
    // 0.018.
    ctx.time.timeScale = 0.0f;
    Stick(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
    Frame(0.02);
    EXPECT_NEAR(input.GetAxis("Mouse X"), 0.9f * 0.02f, 1e-6f);
}

TEST_F(InputAxesTest, ScrollWheelReadsNotchesAndShoulderPresses) {
    input.HandleEvent(WheelEvent(1.0f));
    Frame();
    EXPECT_NEAR(input.GetAxis("Mouse ScrollWheel"), 0.1f, 1e-6f);
    // Two flipped notches within one frame add up to -0.2.
    input.HandleEvent(WheelEvent(1.0f, true));
    input.HandleEvent(WheelEvent(1.0f, true));
    Frame();
    EXPECT_NEAR(input.GetAxis("Mouse ScrollWheel"), -0.2f, 1e-6f) << "flipped wheels count back";
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f);

    input.HandleEvent(PadButtonEvent(kPad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true));
    Frame();
    EXPECT_NEAR(input.GetAxis("Mouse ScrollWheel"), 0.1f, 1e-6f) << "like wheel up";
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f) << "one step per press, not per frame";
    // The left shoulder is still held here. It adds nothing, as only a new press makes a step, so
    // the result is -0.1 and not 0.
    input.HandleEvent(PadButtonEvent(kPad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true));
    Frame();
    EXPECT_NEAR(input.GetAxis("Mouse ScrollWheel"), -0.1f, 1e-6f);
}

}  // namespace
}  // namespace engine::test
