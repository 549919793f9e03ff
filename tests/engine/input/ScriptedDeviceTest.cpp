/*
 * Drives input through the scripted device and checks what the facade then reports. Commands take
 * effect in the next frame: a test gives them first, runs Frame(), and reads `input` afterwards. A
 * refused command returns a result with an error text instead. `device`, `input` and `ctx` come
 * from the shared fixture.
 */
#include "tests/engine/input/InputFixture.h"

namespace engine::test {
namespace {

using ScriptedDeviceTest = InputFixture;

TEST_F(ScriptedDeviceTest, PressIsDownNextFrameAndUpTheFrameAfter) {
    for (const char* name : {"Fire1", "y", "Left Shift", "mouse 0"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(device.Press(name));
        Frame();
        EXPECT_TRUE(input.anyKeyDown());
        Frame();
        // The press has ended by itself, so the next name starts with nothing held.
        EXPECT_TRUE(input.anyKey() == false);
        EXPECT_FALSE(input.anyKeyDown());
    }
    device.Press("Run");
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Run"));
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Run"));
}

TEST_F(ScriptedDeviceTest, HoldLastsUntilRelease) {
    device.Hold("return");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(input.GetKey("return"));
    EXPECT_TRUE(input.keyboard().returnKey().isPressed);
    // Key names match regardless of letter case: `RETURN` lets go of what `return` holds.
    device.Release("RETURN");
    Frame();
    EXPECT_TRUE(input.GetKeyUp(Key::Return));
}

TEST_F(ScriptedDeviceTest, AnAxisKeepsItsValueUntilChanged) {
    device.SetAxis("Strafe", -0.25f);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(input.GetAxis("Strafe"), -0.25f);
    }
    device.SetAxis("Strafe", 0.0f);
    Frame();
    EXPECT_EQ(input.GetAxis("Strafe"), 0.0f);
}

TEST_F(ScriptedDeviceTest, BadCommandsSayWhyAndChangeNothing) {
    struct Case {
        ScriptedDevice::Result result;
        const char* mentions;
    };
    // The commands run while this table is filled, before any frame. `fire1` is refused although
    // `Fire1` is a button: button names are case-sensitive, unlike key names. 1281 lies one pixel
    // past the right edge.
    const Case cases[] = {
        {device.Press("Jump"), "'Jump'"},
        {device.Hold("fire1"), "'fire1'"},
        {device.SetAxis("Vertical", 1.0f), "'Vertical'"},
        {device.SetAxis("Forward", std::nanf("")), "not a number"},
        {device.Tap({1281.0f, 10.0f}), "off the 1280x720 screen"},
        {device.TouchDown(12, {10.0f, 10.0f}), "finger 12"},
        {device.Click({10.0f, 10.0f}, 7), "pointer button 7"},
        {device.MovePointerBy({std::nanf(""), 0.0f}), "not a number"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.ok());
        EXPECT_NE(c.result.error.find(c.mentions), std::string::npos) << c.result.error;
    }
    // A refused command that still queued something would show in this frame.
    Frame();
    EXPECT_FALSE(input.anyKey());
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    EXPECT_EQ(input.mousePosition(), Vec2(0.0f, 720.0f));
}

TEST_F(ScriptedDeviceTest, ReferencePixelsScaleToTheScreen) {
    ctx.screenWidth = 2560;
    ctx.screenHeight = 1440;
    // The screen is twice the reference, so y 180 becomes 360 from the top, and 1440 - 360 = 1080
    // from the bottom for mousePosition().
    device.Click({640.0f, 180.0f});
    Frame();
    EXPECT_EQ(input.interfaceInput().pointerPosition, Vec2(1280.0f, 360.0f));
    EXPECT_EQ(input.mousePosition(), Vec2(1280.0f, 1080.0f));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    device.Tap({1280.0f, 720.0f});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(NearPixel(input.GetTouch(0).position, {2560.0f, 0.0f}));
}

TEST_F(ScriptedDeviceTest, OnlyRelativePointerMotionTurns) {
    device.MovePointer({1000.0f, 300.0f});
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "placing the pointer is no motion";
    // 1000 - 40 = 960, and -40 pixels at 0.001 each turn by -0.04.
    device.MovePointerBy({-40.0f, 0.0f});
    Frame();
    EXPECT_NEAR(input.GetAxis("Mouse X"), -0.04f, 1e-6f);
    EXPECT_EQ(input.mousePosition().x, 960.0f);
}

}  // namespace
}  // namespace engine::test
