/*
 * Feeds synthetic keyboard, pointer, pad and touch input into an Input and checks what a player's
 * control options do to the values the game reads. One group covers the text form of a source,
 * which override entries use. The fixture tests then change bindings, toggles or tuning on the
 * live object, feed events, run a frame and read buttons or axes by name. Events count only once a
 * frame has run, so a read that follows a feed has a Frame() between them. Held keys and stick
 * positions stay in the Input until an opposite event arrives, which is why tests release what
 * they pressed before moving on.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/input/BindingOverrides.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/engine/input/SdlEvents.h"

namespace engine::test {
namespace {

// Carried by the events of this fixture's pad, so that a release refers to the same pad as its
// press.
constexpr SDL_JoystickID kOptionsPad = 7;

// Multiplies by 32767 and truncates: 1.0 gives 32767, -1.0 gives -32767 and 0.6 gives 19660.
// Nothing is clamped, so callers must stay within -1..1 for the result to fit a Sint16.
Sint16 RawDeflection(float deflection) {
    return static_cast<Sint16>(deflection * 32767.0f);
}

class ControlOptionsTest : public InputFixture {
public:
    void Stick(SDL_GameControllerAxis axis, float deflection) {
        input.HandleEvent(PadAxisEvent(kOptionsPad, axis, RawDeflection(deflection)));
    }
    void Pad(SDL_GameControllerButton button, bool down) {
        input.HandleEvent(PadButtonEvent(kOptionsPad, button, down));
    }
    // Runs one frame with the key down and one with it up. On return the release frame is the
    // current one, so GetButtonUp can be checked straight away.
    void Tap(Key key) {
        input.FeedKey(key, true);
        Frame();
        input.FeedKey(key, false);
        Frame();
    }
};

TEST(SourceText, EverySourceKindSurvivesItsTextAndBadWordsAreNamed) {
    const std::vector<InputSource> all = {
        InputSource::OfKey(Key::G),
        InputSource::OfKey(Key::LeftShift),
        InputSource::OfKey(Key::Comma),
        InputSource::OfMouse(0),
        InputSource::OfMouse(4),
        InputSource::OfPad(GamepadButton::A),
        InputSource::OfPad(GamepadButton::DpadLeft),
        InputSource::OfTrigger(GamepadAxis::RightTrigger),
    };
    // Blanks separate the sources but also occur inside names, as in "key:left shift key:,", so
    // parsing this text back proves that the two uses are told apart.
    const std::string text = SourcesText(all);
    EXPECT_EQ(text,
              "key:g key:left shift key:, mouse:left mouse:forward pad:a pad:dpad left "
              "pad:right trigger");
    std::string error;
    EXPECT_EQ(ParseSources(text, error), all) << error;
    // Letter case and leading, repeated or trailing blanks make no difference.
    EXPECT_EQ(ParseSources("  KEY:E   Mouse:Left  ", error),
              (std::vector<InputSource>{InputSource::OfKey(Key::E), InputSource::OfMouse(0)}));
    // "none" is a successful parse that yields an empty list, unlike the empty text below, which
    // is an error.
    EXPECT_EQ(ParseSources("none", error), std::vector<InputSource>{});

    const struct {
        const char* text;
        const char* complaint;
    } bad[] = {
        {"", "no sources"},
        {"g", "'g' is not device:name"},
        {"key:left shoe", "'key:left shoe' is no key"},
        {"pad:z", "'pad:z' is no key"},
        {"mouse:left joystick:fire", "'joystick:fire' is no key"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        std::string why;
        EXPECT_FALSE(ParseSources(c.text, why));
        EXPECT_NE(why.find(c.complaint), std::string::npos) << why;
    }
}

TEST_F(ControlOptionsTest, OverridesRebindButtonsAndDirectionsAndABadEntryKeepsItsDefault) {
    // The set mixes two good entries with two bad ones. Bad entries are reported in the order
    // given and do not stop the good ones from applying. "Forward+" binds just the positive
    // direction of the Forward axis.
    const auto problems = input.SetBindingOverrides({
        {"Fire1", "key:g"},
        {"Forward+", "key:i pad:dpad up"},
        {"Run", "key:left shoe"},
        {"Dance", "key:d"},
    });
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("'Run' = 'key:left shoe'"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("no control named 'Dance'"), std::string::npos) << problems[1];

    // Tap ends on the release frame, so GetButtonUp would be true here if E still fed Fire1.
    Tap(Key::E);
    EXPECT_FALSE(input.GetButtonUp("Fire1")) << "the old key is gone";
    input.FeedKey(Key::G, true);
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    input.FeedKey(Key::G, false);

    // An override replaces the default sources of its direction, so W no longer moves the axis.
    input.FeedKey(Key::W, true);
    Frame();
    EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    input.FeedKey(Key::W, false);
    // The second source of the "Forward+" entry works as well as the first would.
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frame();
    EXPECT_EQ(input.GetAxis("Forward"), 1.0f);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP, false);

    input.FeedKey(Key::LeftShift, true);
    Frame();
    EXPECT_TRUE(input.GetButton("Run")) << "a corrupt entry leaves the default";
    input.FeedKey(Key::LeftShift, false);

    // Each call replaces the whole set of overrides, so an empty one brings E back to Fire1
    // without a separate reset.
    EXPECT_TRUE(input.SetBindingOverrides({}).empty());
    Tap(Key::E);
    EXPECT_TRUE(input.GetButtonUp("Fire1")) << "no overrides: the game's own bindings";
}

TEST_F(ControlOptionsTest, AToggledButtonStaysHeldFromOnePressToTheNext) {
    ASSERT_TRUE(input.SetToggled("Run", true));
    // The result tells whether the control exists.
    EXPECT_FALSE(input.SetToggled("Dance", true));
    // Run flips on the press and ignores the release: the first press turns it on, it survives two
    // frames with the key up, and the second press turns it off.
    const struct {
        const char* what;
        bool shift;
        bool run;
    } steps[] = {
        {"pressed", true, true},        {"let go", false, true},        {"still", false, true},
        {"pressed again", true, false}, {"let go again", false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        input.FeedKey(Key::LeftShift, s.shift);
        Frame();
        EXPECT_EQ(input.GetButton("Run"), s.run);
    }
    // The table leaves the toggle off, so this tap switches it on and gives SceneLoaded something
    // to clear.
    Tap(Key::LeftShift);
    input.SceneLoaded();
    Frame();
    EXPECT_FALSE(input.GetButton("Run")) << "a new scene starts with it off";

    ASSERT_TRUE(input.SetToggled("Run", false));
    input.FeedKey(Key::LeftShift, true);
    Frame();
    EXPECT_TRUE(input.GetButton("Run"));
    input.FeedKey(Key::LeftShift, false);
    Frame();
    EXPECT_FALSE(input.GetButton("Run")) << "held again once the toggle is off";
}

TEST_F(ControlOptionsTest, TuningScalesInvertsAndDeadZonesTheTurningSources) {
    // The touch cases need this, since their drag turns the view through the touch controls.
    input.touchControls().SetEnabled(true);
    struct Case {
        const char* what;
        InputTuning tuning;
        std::function<void(ControlOptionsTest&)> act;
        float mouseX;
        float strafe;
    };
    const auto pointer = [](ControlOptionsTest& t) {
        t.input.FeedPointerMove({400.0f, 300.0f}, {50.0f, 0.0f});
    };
    const auto rightStick = [](ControlOptionsTest& t) {
        t.Stick(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
    };
    const auto touch = [](ControlOptionsTest& t) { t.device.TouchMove(0, {1000.0f, 100.0f}); };
    const auto leftStick = [](ControlOptionsTest& t) { t.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0.6f); };
    // Unscaled, 50 px of pointer give 0.05, a full right stick gives 0.9 a second and the 100 px
    // touch drag gives 0.1. The left stick at 0.6 becomes (0.6 - zone) / (1 - zone): 0.5 with the
    // default zone of 0.2, and 0.2 / 0.6 = 1/3 with a zone of 0.4.
    const Case cases[] = {
        {"defaults", {}, pointer, 0.05f, 0.0f},
        {"invert turns the pointer", {.invertHorizontalLook = true}, pointer, -0.05f, 0.0f},
        {"stick scale leaves the pointer", {.rightStickScale = 2.0f}, pointer, 0.05f, 0.0f},
        {"stick scale", {.rightStickScale = 2.0f}, rightStick, 2.0f * 0.9f / 60.0f, 0.0f},
        {"invert turns the stick", {.invertHorizontalLook = true}, rightStick, -0.9f / 60.0f, 0.0f},
        {"touch scale", {.touchTurnScale = 0.5f}, touch, 0.05f, 0.0f},
        {"invert turns the touch drag", {.invertHorizontalLook = true}, touch, -0.1f, 0.0f},
        {"invert leaves walking", {.invertHorizontalLook = true}, leftStick, 0.0f, 0.5f},
        {"a wider dead zone", {.stickDeadZone = 0.4f}, leftStick, 0.0f, 1.0f / 3.0f},
        {"a dead zone past the stick", {.stickDeadZone = 0.6f}, leftStick, 0.0f, 0.0f},
        {"a dead zone too small is raised to the least",
         {.stickDeadZone = 0.0f},
         leftStick,
         0.0f,
         (0.6f - kLeastStickDeadZone) / (1.0f - kLeastStickDeadZone)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole tuning is replaced, so fields that a case does not name go back to their
        // defaults.
        input.SetTuning(c.tuning);
        // The finger lands one frame before the act, which gives the drag a starting point. In the
        // pointer and stick cases it rests there and adds nothing.
        device.TouchDown(0, {900.0f, 100.0f});
        Frame();
        c.act(*this);
        Frame();
        EXPECT_NEAR(input.GetAxis("Mouse X"), c.mouseX, 1e-4f);
        EXPECT_NEAR(input.GetAxis("Strafe"), c.strafe, 1e-4f);
        device.TouchUp(0);
        // A stick keeps its last reported position, so both are centred or they would leak into
        // the next case.
        Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f);
        Stick(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
        Frame();
    }
}

TEST_F(ControlOptionsTest, TheFirstSourceDownIsWhatAChoosingScreenBinds) {
    Frame();
    EXPECT_FALSE(input.SourceWentDown());
    input.FeedKey(Key::G, true);
    Frame();
    EXPECT_EQ(input.SourceWentDown(), InputSource::OfKey(Key::G));
    Frame();
    EXPECT_FALSE(input.SourceWentDown()) << "held is not down";
    // G is still held from above, and each later source joins those already down. A new press must
    // be found among held ones.
    input.FeedPointerButton(1, true);
    Frame();
    EXPECT_EQ(input.SourceWentDown(), InputSource::OfMouse(1));
    Pad(SDL_CONTROLLER_BUTTON_Y, true);
    Frame();
    EXPECT_EQ(input.SourceWentDown(), InputSource::OfPad(GamepadButton::Y));
    // A trigger is an axis, yet pulling it to 0.9 counts as a source going down, and only for the
    // first frame.
    input.HandleEvent(
        PadAxisEvent(kOptionsPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, RawDeflection(0.9f)));
    Frame();
    EXPECT_EQ(input.SourceWentDown(), InputSource::OfTrigger(GamepadAxis::LeftTrigger));
    Frame();
    EXPECT_FALSE(input.SourceWentDown());
}

}  // namespace
}  // namespace engine::test
