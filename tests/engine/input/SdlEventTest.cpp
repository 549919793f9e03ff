/*
 * Feeds hand-built SDL events to HandleEvent() and checks what the facade reports after the next
 * frame. Where both edges of a press are checked, down and up are sent in separate frames. The
 * expected values rest on three conversions: SDL's y counts down from the top while mouse and
 * touch positions count up from the bottom of a 720-pixel screen, pointer motion turns by 0.001
 * per pixel, and finger coordinates are fractions of the screen.
 */
#include "tests/engine/input/InputFixture.h"
#include "tests/engine/input/SdlEvents.h"

namespace engine::test {
namespace {

using SdlEventTest = InputFixture;

// The keypad has names of its own, such as `enter` and `[0]`, apart from `return` and `0`.
TEST_F(SdlEventTest, KeyPositionsReachTheirNamedKeys) {
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_RETURN, "return"},
        {SDL_SCANCODE_KP_ENTER, "enter"},
        {SDL_SCANCODE_SPACE, "space"},
        {SDL_SCANCODE_BACKSPACE, "backspace"},
        {SDL_SCANCODE_A, "a"},
        {SDL_SCANCODE_Z, "z"},
        {SDL_SCANCODE_1, "1"},
        {SDL_SCANCODE_9, "9"},
        {SDL_SCANCODE_0, "0"},
        {SDL_SCANCODE_KP_0, "[0]"},
        {SDL_SCANCODE_KP_7, "[7]"},
        {SDL_SCANCODE_F12, "f12"},
        {SDL_SCANCODE_LSHIFT, "left shift"},
        {SDL_SCANCODE_ESCAPE, "escape"},
        {SDL_SCANCODE_LEFT, "left"},
        {SDL_SCANCODE_APOSTROPHE, "'"},
    };
    for (const auto& [position, name] : cases) {
        SCOPED_TRACE(name);
        // With an unknown printed symbol, the name can only come from the scancode.
        input.HandleEvent(KeyEvent(position, SDLK_UNKNOWN, true));
        Frame();
        EXPECT_TRUE(input.GetKeyDown(name));
        input.HandleEvent(KeyEvent(position, SDLK_UNKNOWN, false));
        Frame();
        EXPECT_TRUE(input.GetKeyUp(name));
    }
}

// On a French board the key left of S prints Q and the one above it prints Z: the bindings
// follow the position, a typed answer the print.
TEST_F(SdlEventTest, BindingsFollowThePositionAndTypedKeysThePrint) {
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, SDLK_z, true));
    input.HandleEvent(KeyEvent(SDL_SCANCODE_A, SDLK_q, true));
    // The Z position printing Y, as on a German board, keeps the two lookups apart: Key::Y is
    // typed but not held.
    input.HandleEvent(KeyEvent(SDL_SCANCODE_Z, SDLK_y, true));
    Frame();
    EXPECT_EQ(input.GetAxis("Forward"), 1.0f);
    EXPECT_EQ(input.GetAxis("Strafe"), -1.0f);
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_FALSE(input.GetKey(Key::Y));
    EXPECT_TRUE(input.GetTypedKeyDown(Key::Y));
    EXPECT_TRUE(input.GetTypedKeyDown(Key::Q));
    // The W position is down, but it printed Z.
    EXPECT_FALSE(input.GetTypedKeyDown(Key::W));
}

TEST_F(SdlEventTest, KeyRepeatsAreNoNewPress) {
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, SDLK_w, true));
    Frame();
    // The last argument marks SDL's auto-repeat, sent while a key stays down. Counting it as a
    // press would make GetKeyDown() true again and again.
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, SDLK_w, true, true));
    Frame();
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_FALSE(input.GetKeyDown(Key::W));
}

TEST_F(SdlEventTest, TextInputIsTheFramesTypedText) {
    input.HandleEvent(TextEvent("3,"));
    // One accented letter as two UTF-8 bytes. Texts of one frame are joined in order of arrival,
    // and the next frame starts empty.
    input.HandleEvent(TextEvent("\xc3\xa9"));
    Frame();
    EXPECT_EQ(input.inputString(), "3,\xc3\xa9");
    Frame();
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(SdlEventTest, PointerEventsGivePositionMotionAndButtons) {
    input.HandleEvent(MouseMotionEvent(100, 20, 30, -4));
    // SDL numbers the right button 3, the facade 1, which is the number Look Behind is bound to.
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_RIGHT, true));
    Frame();
    EXPECT_EQ(input.mousePosition(), Vec2(100.0f, 700.0f));
    EXPECT_NEAR(input.GetAxis("Mouse X"), 0.03f, 1e-6f);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.GetButtonDown("Look Behind"));
}

TEST_F(SdlEventTest, SdlsPointerCopiesOfTouchesAreIgnored) {
    // SDL can repeat a touch as mouse events and a mouse as finger events, marked by these ids.
    // Taking them in would make one movement act twice.
    input.HandleEvent(MouseMotionEvent(500, 500, 300, 0, SDL_TOUCH_MOUSEID));
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true, SDL_TOUCH_MOUSEID));
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlEventTest, FingerEventsArriveNormalisedAndBecomePixels) {
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 42, 0.5f, 0.25f));
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 42);
    EXPECT_TRUE(NearPixel(input.GetTouch(0).position, {640.0f, 540.0f}));
    // Moving and lifting in one frame reports only Ended, but at the last place: 0.75 x 1280 =
    // 960.
    input.HandleEvent(FingerEvent(SDL_FINGERMOTION, 42, 0.75f, 0.25f));
    input.HandleEvent(FingerEvent(SDL_FINGERUP, 42, 0.75f, 0.25f));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(NearPixel(input.GetTouch(0).position, {960.0f, 540.0f}));
}

TEST_F(SdlEventTest, LosingTheFocusLetsGoOfEverything) {
    input.HandleEvent(KeyEvent(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true));
    input.HandleEvent(MouseButtonEvent(SDL_BUTTON_LEFT, true));
    input.HandleEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    Frame();
    ASSERT_TRUE(input.GetButton("Run"));
    // No up event follows for the key, button or finger; the focus event alone must produce all
    // three releases.
    input.HandleEvent(FocusLostEvent());
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Run"));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlEventTest, AGamepadThatGoesAwayLetsGoOfItsButtonsAndSticks) {
    input.HandleEvent(PadButtonEvent(9, SDL_CONTROLLER_BUTTON_A, true));
    // SDL's stick y is negative when pushed up, so -32767 is full forward, +1.
    input.HandleEvent(PadAxisEvent(9, SDL_CONTROLLER_AXIS_LEFTY, -32767));
    Frame();
    ASSERT_TRUE(input.GetButtonDown("Fire1"));
    ASSERT_EQ(input.GetAxis("Forward"), 1.0f);
    // Nothing more comes from a pad that is gone, so without a release here its last values would
    // stay in force.
    input.HandleEvent(PadRemovedEvent(9));
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    EXPECT_EQ(input.gamepadCount(), 0);
}

TEST_F(SdlEventTest, GamepadDefaultsReachTheirNamedButtons) {
    const std::pair<SDL_GameControllerButton, const char*> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "Fire1"},
        {SDL_CONTROLLER_BUTTON_B, "Cancel"},
        {SDL_CONTROLLER_BUTTON_START, "Pause"},
    };
    for (const auto& [button, name] : cases) {
        SCOPED_TRACE(name);
        input.HandleEvent(PadButtonEvent(2, button, true));
        Frame();
        EXPECT_TRUE(input.GetButtonDown(name));
        input.HandleEvent(PadButtonEvent(2, button, false));
        Frame();
    }
    // The trigger is an axis, yet fully pulled it presses a named button.
    input.HandleEvent(PadAxisEvent(2, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Look Behind"));
}

}  // namespace
}  // namespace engine::test
