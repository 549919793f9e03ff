#pragma once

#include "engine/input/InputBindings.h"
#include "engine/input/TouchLayout.h"

namespace engine::test {

/// A first-person game's controls, as a game hands them to the engine: the facade's rules
/// (larger deflection wins, per-frame axes, shoulder steps) are tested on these.
inline InputBindings TestBindings() {
    using Kind = AxisSource::Kind;
    return {
        {
            {"Run", {Key::LeftShift}, {}, {}, {GamepadAxis::RightTrigger}},
            {"Fire1", {Key::E}, {0}, {GamepadButton::A}, {}},
            {"Look Behind", {Key::Q}, {1}, {}, {GamepadAxis::LeftTrigger}},
            {"Pause", {Key::Escape, Key::P}, {}, {GamepadButton::Start}, {}},
            {"Cancel", {Key::Escape}, {}, {GamepadButton::B}, {}},
        },
        {
            {"Forward",
             {AxisSource::FromKeys(Key::S, Key::W),
              AxisSource::FromKeys(Key::DownArrow, Key::UpArrow),
              AxisSource::Analog(Kind::LeftStickForward),
              AxisSource::Analog(Kind::TouchStickForward)}},
            {"Strafe",
             {AxisSource::FromKeys(Key::A, Key::D),
              AxisSource::FromKeys(Key::LeftArrow, Key::RightArrow),
              AxisSource::Analog(Kind::LeftStickX), AxisSource::Analog(Kind::TouchStickX)}},
            {"Mouse X",
             {AxisSource::Analog(Kind::PointerX, 0.001f),
              AxisSource::Analog(Kind::RightStickXPerSecond, 0.9f),
              AxisSource::Analog(Kind::TouchTurn, 0.001f)}},
            {"Mouse ScrollWheel",
             {AxisSource::Analog(Kind::Wheel, 0.1f),
              AxisSource::ButtonSteps(GamepadButton::RightShoulder, GamepadButton::LeftShoulder,
                                      0.1f)}},
        },
    };
}

/// A stick bottom left, the turning area and four buttons bottom and top right.
inline TouchLayout TestTouchLayout() {
    TouchLayout layout;
    layout.stick = TouchLayout::Stick{{200.0f, 200.0f}, 110.0f};
    layout.turnArea = true;
    layout.buttons = {
        {"Fire1", {170.0f, 190.0f}, 70.0f},
        {"Run", {350.0f, 120.0f}, 55.0f},
        {"Look Behind", {170.0f, 380.0f}, 55.0f},
        {"Pause", {70.0f, -70.0f}, 40.0f},
    };
    return layout;
}

}  // namespace engine::test
