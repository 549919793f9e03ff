#include <SDL.h>

#include <cstdlib>
#include <string>

#include "tests/engine/input/InputFixture.h"

// A real SDL game-controller layer with virtual pads: no display or device needed.
namespace engine::test {
namespace {

SDL_VirtualJoystickDesc PadDescription() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Chalkdust Test Pad";
    return desc;
}

/// An attached virtual pad, detached on destruction.
class VirtualPad {
public:
    VirtualPad() {
        const SDL_VirtualJoystickDesc desc = PadDescription();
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
    }
    void TearDown() override {
        PumpedFrame();  // the removal of the test's pads reaches the facade
        EXPECT_EQ(input.gamepadCount(), 0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    /// What the app does every frame: pump SDL's events into the facade, then run the frame.
    void PumpedFrame() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.HandleEvent(event);
        Frame();
    }
};

TEST_F(GamepadHotplugTest, APadPluggedInMidGameWorksAtOnceAndCanComeBack) {
    PumpedFrame();
    EXPECT_EQ(input.gamepadCount(), 0);

    for (int plug = 0; plug < 2; ++plug) {
        SCOPED_TRACE(plug == 0 ? "first plug" : "plugged in again");
        auto pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        PumpedFrame();
        EXPECT_EQ(input.gamepadCount(), 1);

        pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
        pad->Button(SDL_CONTROLLER_BUTTON_A, true);
        PumpedFrame();
        EXPECT_NEAR(input.GetAxis("Forward"), 1.0f, 1e-4f);
        EXPECT_TRUE(input.GetButtonDown("Fire1"));

        pad.reset();
        PumpedFrame();
        EXPECT_EQ(input.gamepadCount(), 0);
        EXPECT_TRUE(input.GetButtonUp("Fire1"));
        EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    }
}

TEST_F(GamepadHotplugTest, MappingsFromTheEnvironmentAreHonoured) {
    // The pad's GUID, then a mapping that swaps A and B, given the way players give one.
    char guid[33] = {};
    {
        VirtualPad probe;
        ASSERT_TRUE(probe.attached());
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(0), guid, sizeof guid);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    const std::string mapping = std::string(guid) +
                                ",Swapped Pad,a:b1,b:b0,start:b6,leftx:a0,lefty:a1,rightx:a2,"
                                "righty:a3,lefttrigger:a4,righttrigger:a5,";
    setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
    const int status = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    ASSERT_EQ(status, 0) << SDL_GetError();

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
