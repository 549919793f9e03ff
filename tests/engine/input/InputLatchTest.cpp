/*
 * Checks when input becomes visible to the game: events are collected as they arrive and latched
 * once per frame, after which reads stay the same until the next frame. The tests feed events
 * directly or through the scripted device, call Frame() and look at the held, down and up states,
 * typed text, touches and the interface's view of the same input. A press shows as down for one
 * frame and a release as up for one frame, however the events fell between polls. Several tests
 * therefore run extra frames, to see an edge end or to let an earlier press die away.
 */
#include <functional>

#include "tests/engine/input/InputFixture.h"
#include "tests/engine/input/SdlEvents.h"

namespace engine::test {
namespace {

class InputLatchTest : public InputFixture {
public:
    // One way to press something and the matching way to read it: set takes true for press and
    // false for release, and read gathers the three flags after a frame.
    struct Source {
        const char* what;
        std::function<void(InputLatchTest&, bool)> set;
        std::function<PressState(const InputLatchTest&)> read;
    };

    // Collects the three flags from the latched frame, so calling it twice without a Frame()
    // between gives the same answer.
    PressState Button(std::string_view name) const {
        return {input.GetButton(name), input.GetButtonDown(name), input.GetButtonUp(name)};
    }
};

PressState KeyState(const Input& input, Key key) {
    return {input.GetKey(key), input.GetKeyDown(key), input.GetKeyUp(key)};
}

TEST_F(InputLatchTest, WentDownAndWentUpLastExactlyOneFrameForEverySource) {
    // Several rows end in Fire1 by different routes, which shows that the edges do not depend on
    // the device. They can share the button because each row is released and its up edge has
    // passed before the next begins.
    const Source sources[] = {
        {"key E", [](auto& t, bool d) { t.input.FeedKey(Key::E, d); },
         [](const auto& t) { return KeyState(t.input, Key::E); }},
        {"Fire1 by key E", [](auto& t, bool d) { t.input.FeedKey(Key::E, d); },
         [](const auto& t) { return t.Button("Fire1"); }},
        {"Fire1 by left mouse button", [](auto& t, bool d) { t.input.FeedPointerButton(0, d); },
         [](const auto& t) { return t.Button("Fire1"); }},
        {"left mouse button", [](auto& t, bool d) { t.input.FeedPointerButton(0, d); },
         [](const auto& t) {
             return PressState{t.input.GetMouseButton(0), t.input.GetMouseButtonDown(0),
                               t.input.GetMouseButtonUp(0)};
         }},
        {"Fire1 by pad A",
         [](auto& t, bool d) {
             t.input.HandleEvent(PadButtonEvent(3, SDL_CONTROLLER_BUTTON_A, d));
         },
         [](const auto& t) { return t.Button("Fire1"); }},
        {"Run by right trigger",
         [](auto& t, bool d) {
             // The trigger acts as a button by how far it is pulled. 30000 of 32767 is a press,
             // while 2000, though not fully at rest, already counts as let go.
             t.input.HandleEvent(
                 PadAxisEvent(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, d ? 30000 : 2000));
         },
         [](const auto& t) { return t.Button("Run"); }},
        {"Cancel by scripted hold",
         [](auto& t, bool d) {
             // Hold lasts until Release, unlike Press, which lets go by itself after a frame.
             if (d)
                 t.device.Hold("Cancel");
             else
                 t.device.Release("Cancel");
         },
         [](const auto& t) { return t.Button("Cancel"); }},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.what);
        // Fed once and not repeated, so held must persist over the three frames while down is true
        // in the first alone.
        source.set(*this, true);
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
            const PressState s = source.read(*this);
            EXPECT_TRUE(s.held) << "frame " << frame;
            EXPECT_EQ(s.down, frame == 0) << "frame " << frame;
            EXPECT_FALSE(s.up) << "frame " << frame;
        }
        // The second frame after the release proves that the up edge ends too.
        source.set(*this, false);
        for (int frame = 0; frame < 2; ++frame) {
            Frame();
            const PressState s = source.read(*this);
            EXPECT_FALSE(s.held) << "after release, frame " << frame;
            EXPECT_FALSE(s.down) << "after release, frame " << frame;
            EXPECT_EQ(s.up, frame == 0) << "after release, frame " << frame;
        }
    }
}

TEST_F(InputLatchTest, ATapBetweenTwoPollsIsHeldForOneFrameAndNeverLost) {
    // Both events arrive before a single poll. Looking at the final key state alone would miss the
    // tap, so the press is shown in the first frame and the release is put off to the second.
    input.FeedKey(Key::Space, true);
    input.FeedKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    Frame();
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    Frame();
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
}

TEST_F(InputLatchTest, EventsArrivingDuringAFrameWaitForTheNextPoll) {
    Frame();
    // The poll for the current frame has already run, so the answers must not change halfway
    // through it.
    input.FeedKey(Key::Y, true);  // as if during Update
    EXPECT_FALSE(input.GetKey(Key::Y));
    EXPECT_FALSE(input.GetKeyDown(Key::Y));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Y));
}

TEST_F(InputLatchTest, AKeyPressAndATouchInTheSameFrameAreBothSeen) {
    input.FeedKey(Key::N, true);
    // Finger positions are fractions of the window, so this is a quarter across and halfway down.
    input.FeedFingerDown(1, {0.25f, 0.5f});
    Frame();
    EXPECT_TRUE(input.GetKeyDown("n"));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.anyKeyDown());
}

TEST_F(InputLatchTest, TypedTextReachesOnlyTheFrameItWasTypedIn) {
    // Letters press their keys whatever their case, so "A" and "b" reach Key::A and Key::B. The
    // blank is part of the text but presses no key.
    device.Type("Ab3 ");
    Frame();
    EXPECT_EQ(input.inputString(), "Ab3 ");
    EXPECT_EQ(input.interfaceInput().typedText, "Ab3 ");
    for (Key key : {Key::A, Key::B, Key::Alpha3}) EXPECT_TRUE(input.GetKeyDown(key));
    EXPECT_FALSE(input.GetKeyDown(Key::Space)) << "only letters and digits press their keys";
    Frame();
    EXPECT_EQ(input.inputString(), "");
    EXPECT_EQ(input.interfaceInput().typedText, "");
    // Typed keys let go by themselves on the following frame.
    EXPECT_TRUE(input.GetKeyUp(Key::A));
}

TEST_F(InputLatchTest, AButtonFedByTwoSourcesGoesDownOnceAndUpWhenBothLetGo) {
    input.FeedKey(Key::E, true);
    Frame();
    // The button is already held by E, so a second source brings no new down edge.
    input.FeedPointerButton(0, true);
    Frame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    // The mouse button still holds Fire1, so the up edge has to wait until the last source lets
    // go.
    input.FeedKey(Key::E, false);
    Frame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonUp("Fire1"));
    input.FeedPointerButton(0, false);
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
}

TEST_F(InputLatchTest, AnyKeyDownCountsKeysButtonsAndFreeTouchesButNotSticks) {
    input.touchControls().SetEnabled(true);
    struct Case {
        const char* what;
        std::function<void(InputLatchTest&)> act;
        bool anyKeyDown;
    };
    // The touch positions depend on the 1280x720 test layout. Touches on a control belong to that
    // control and do not count, while a touch on free space does. A stick moves an axis and so is
    // not a press.
    const Case cases[] = {
        {"key", [](auto& t) { t.device.Press("q"); }, true},
        {"pointer button", [](auto& t) { t.device.Press("mouse 1"); }, true},
        {"pad button",
         [](auto& t) { t.input.HandleEvent(PadButtonEvent(5, SDL_CONTROLLER_BUTTON_X, true)); },
         true},
        {"scripted button", [](auto& t) { t.device.Press("Pause"); }, true},
        {"stick",
         [](auto& t) { t.input.HandleEvent(PadAxisEvent(5, SDL_CONTROLLER_AXIS_LEFTX, 32767)); },
         false},
        {"touch on the movement stick",
         [](auto& t) {
             t.device.Tap({200.0f, 520.0f});
         },
         false},
        {"touch on the Use button",
         [](auto& t) {
             t.device.Tap({1110.0f, 530.0f});
         },
         false},
        {"touch where no control is",
         [](auto& t) {
             t.device.Tap({600.0f, 100.0f});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets the previous case's tap or press go down, come up and fade, so that the check below
        // starts from rest.
        for (int i = 0; i < 3; ++i) Frame();
        ASSERT_FALSE(input.anyKeyDown());
        c.act(*this);
        Frame();
        EXPECT_EQ(input.anyKeyDown(), c.anyKeyDown);
        // Raw pad events last until they are undone, unlike the device's presses and taps. Both
        // are sent after every case, whether or not it used the pad.
        input.HandleEvent(PadButtonEvent(5, SDL_CONTROLLER_BUTTON_X, false));
        input.HandleEvent(PadAxisEvent(5, SDL_CONTROLLER_AXIS_LEFTX, 0));
    }
}

TEST_F(InputLatchTest, TheRawKeyboardSeesReturnForOneFrame) {
    device.Press("Return");
    Frame();
    EXPECT_TRUE(input.keyboard().returnKey().wasPressedThisFrame);
    EXPECT_TRUE(input.keyboard().returnKey().isPressed);
    // Return and the keypad's Enter are separate keys here, even though both submit in the
    // interface.
    EXPECT_FALSE(input.keyboard().enterKey().isPressed);
    Frame();
    EXPECT_FALSE(input.keyboard().returnKey().wasPressedThisFrame);
    EXPECT_TRUE(input.keyboard().returnKey().wasReleasedThisFrame);
}

TEST_F(InputLatchTest, InterfaceInputCarriesThePointerAndTheEditingKeys) {
    device.Click({100.0f, 50.0f});
    device.Press("backspace");
    device.Press("enter");
    device.Press("tab");
    Frame();
    const InterfaceInput& ui = input.interfaceInput();
    // The interface gets the position as it was fed, with y from the top, while mousePosition()
    // counts from the bottom.
    EXPECT_EQ(ui.pointerPosition, Vec2(100.0f, 50.0f));
    EXPECT_TRUE(ui.primaryPressed);
    EXPECT_TRUE(ui.primaryHeld);
    EXPECT_TRUE(ui.backspace);
    EXPECT_TRUE(ui.submit) << "the keypad's Enter confirms too";
    EXPECT_TRUE(ui.tab);
    EXPECT_FALSE(ui.escape);
    // The click and the keys end by themselves: the button now reports its release, and submit,
    // which lasts for the press frame, is off.
    Frame();
    EXPECT_TRUE(input.interfaceInput().primaryReleased);
    EXPECT_FALSE(input.interfaceInput().submit);
}

TEST_F(InputLatchTest, UnknownNamesReadNothingAndAreReportedOnce) {
    Frame();
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    EXPECT_FALSE(input.GetKey("hyper"));
    // Four reads leave three lines, because the second read of 'Vertical' is not reported again.
    // The indexes below rely on nothing else having been logged.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[0].find("'Vertical'"), std::string::npos);
    EXPECT_NE(log[1].find("'Jump'"), std::string::npos);
}

TEST_F(InputLatchTest, PointerPositionHasItsOriginBottomLeftAndSitsCentredWhileLocked) {
    device.MovePointer({100.0f, 20.0f});
    Frame();
    // The y axis is flipped against the 720 px height: 720 - 20 = 700.
    EXPECT_EQ(input.mousePosition(), Vec2(100.0f, 700.0f));
    // Locking shows at once, without another frame, and the position becomes half of 1280x720.
    input.SetCursorLocked(true);
    EXPECT_EQ(input.mousePosition(), Vec2(640.0f, 360.0f));
    EXPECT_TRUE(input.cursorLocked());
    input.ApplyCursorState();  // SDL video is not running here: nothing happens
}

}  // namespace
}  // namespace engine::test
