#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/engine/input/InputFixture.h"

// A real SDL game-controller layer with virtual pads: no display or device needed.
namespace engine::test {
namespace {

struct RumbleSeen {
    Uint16 low = 0;
    Uint16 high = 0;
};

int RecordRumble(void* seen, Uint16 low, Uint16 high) {
    *static_cast<RumbleSeen*>(seen) = {low, high};
    return 0;
}

SDL_VirtualJoystickDesc PadDescription(RumbleSeen* rumble = nullptr) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Chalkdust Test Pad";
    if (rumble) {
        desc.userdata = rumble;
        desc.Rumble = RecordRumble;
    }
    return desc;
}

/// An attached virtual pad, detached on destruction.
class VirtualPad {
public:
    explicit VirtualPad(RumbleSeen* rumble = nullptr) {
        const SDL_VirtualJoystickDesc desc = PadDescription(rumble);
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        if (joystick_) SDL_JoystickClose(joystick_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    std::string Guid() const {
        char text[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index_), text, sizeof text);
        return text;
    }
    void Axis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void Button(int button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class GamepadHotplugTest : public InputFixture {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no SDL game-controller layer here: " << SDL_GetError();
        PumpedFrame();
        // A real pad on the developer's desk is no failure; the tests count from here.
        realPads = input.gamepadCount();
    }
    void TearDown() override {
        PumpedFrame();  // the removal of the test's pads reaches the facade
        EXPECT_EQ(input.gamepadCount(), realPads);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    /// What the app does every frame: pump SDL's events into the facade, then run the frame.
    void PumpedFrame() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.HandleEvent(event);
        Frame();
    }

    int realPads = 0;
};

TEST_F(GamepadHotplugTest, APadPluggedInMidGameWorksAtOnceAndCanComeBack) {
    for (int plug = 0; plug < 2; ++plug) {
        SCOPED_TRACE(plug == 0 ? "first plug" : "plugged in again");
        auto pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        PumpedFrame();
        EXPECT_EQ(input.gamepadCount(), realPads + 1);

        pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
        pad->Button(SDL_CONTROLLER_BUTTON_A, true);
        PumpedFrame();
        EXPECT_NEAR(input.GetAxis("Forward"), 1.0f, 1e-4f);
        EXPECT_TRUE(input.GetButtonDown("Fire1"));

        pad.reset();
        PumpedFrame();
        EXPECT_EQ(input.gamepadCount(), realPads);
        EXPECT_TRUE(input.GetButtonUp("Fire1"));
        EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    }
}

TEST_F(GamepadHotplugTest, RumbleReachesEveryPadWithItsStrengthsClamped) {
    RumbleSeen seen;
    VirtualPad pad(&seen);
    ASSERT_TRUE(pad.attached());
    PumpedFrame();
    input.Rumble(0.5f, 2.0f, 0.2f);
    EXPECT_EQ(seen.low, 32767);
    EXPECT_EQ(seen.high, 65535);
    input.Rumble(std::nanf(""), -1.0f, 0.2f);
    EXPECT_EQ(seen.low, 0);
    EXPECT_EQ(seen.high, 0);
}

/// Starts SDL with a mapping for the test pad in SDL_GAMECONTROLLERCONFIG that swaps A and B,
/// the way a player would give one. The pad's GUID comes from a first, silent start.
class GamepadMappingTest : public GamepadHotplugTest {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no SDL game-controller layer here: " << SDL_GetError();
        std::string guid;
        {
            VirtualPad probe;
            guid = probe.Guid();
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        const std::string mapping = guid +
                                    ",Swapped Pad,a:b1,b:b0,start:b6,leftx:a0,lefty:a1,rightx:a2,"
                                    "righty:a3,lefttrigger:a4,righttrigger:a5,";
        setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
        GamepadHotplugTest::SetUp();
        unsetenv("SDL_GAMECONTROLLERCONFIG");
    }
};

TEST_F(GamepadMappingTest, MappingsFromTheEnvironmentAreHonoured) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    PumpedFrame();
    pad.Button(1, true);  // the pad's second button is "A" under this mapping
    PumpedFrame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_FALSE(input.GetButton("Cancel"));
}

}  // namespace
}  // namespace engine::test
