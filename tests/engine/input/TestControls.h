/*
 * Supplies the bindings and the touch layout that input tests measure against. Touch buttons hold
 * named buttons, so a name in the layout has to be spelled as in the bindings. Expected values in
 * the tests follow from the factors here: 30 pixels of pointer motion at 0.001 give 0.03 on Mouse
 * X.
 */
#pragma once

#include "engine/input/InputBindings.h"
#include "engine/input/TouchLayout.h"

namespace engine::test {

/// A first-person game's controls, as a game hands them to the engine: the facade's rules
/// (larger deflection wins, per-frame axes, shoulder steps) are tested on these.
inline InputBindings TestBindings() {
    using Kind = AxisSource::Kind;
    // Sources of one button are alternatives. Escape is listed under both Pause and Cancel and so
    // belongs to both. Fire1 includes mouse button 0, so a touch that simulates the pointer fires
    // too. On an axis, a `negative` key pulls towards -1 and a `positive` one towards +1.
    const auto k = InputSource::OfKey;
    return {
        {
            {"Run", {k(Key::LeftShift), InputSource::OfTrigger(GamepadAxis::RightTrigger)}},
            {"Fire1", {k(Key::E), InputSource::OfMouse(0), InputSource::OfPad(GamepadButton::A)}},
            {"Look Behind",
             {k(Key::Q), InputSource::OfMouse(1),
              InputSource::OfTrigger(GamepadAxis::LeftTrigger)}},
            {"Pause", {k(Key::Escape), k(Key::P), InputSource::OfPad(GamepadButton::Start)}},
            {"Cancel", {k(Key::Escape), InputSource::OfPad(GamepadButton::B)}},
        },
        {
            {.name = "Forward",
             .negative = {k(Key::S), k(Key::DownArrow)},
             .positive = {k(Key::W), k(Key::UpArrow)},
             .sources = {AxisSource::Analog(Kind::LeftStickForward),
                         AxisSource::Analog(Kind::TouchStickForward)}},
            {.name = "Strafe",
             .negative = {k(Key::A), k(Key::LeftArrow)},
             .positive = {k(Key::D), k(Key::RightArrow)},
             .sources = {AxisSource::Analog(Kind::LeftStickX),
                         AxisSource::Analog(Kind::TouchStickX)}},
            {.name = "Mouse X",
             .sources = {AxisSource::Analog(Kind::PointerX, 0.001f),
                         AxisSource::Analog(Kind::RightStickXPerSecond, 0.9f),
                         AxisSource::Analog(Kind::TouchTurn, 0.001f)}},
            {.name = "Mouse ScrollWheel",
             .sources = {AxisSource::Analog(Kind::Wheel, 0.1f),
                         AxisSource::ButtonSteps(GamepadButton::RightShoulder,
                                                 GamepadButton::LeftShoulder, 0.1f)}},
        },
    };
}

/// A stick bottom left, the turning area and four buttons bottom and top right.
inline TouchLayout TestTouchLayout() {
    // Offsets count inwards on the 1280x720 reference: the stick's from the bottom left, the
    // buttons' from the right edge, so Fire1 at {170, 190} stands at (1110, 530) on screen.
    TouchLayout layout;
    layout.stick = TouchLayout::Stick{{200.0f, 200.0f}, 110.0f};
    layout.turnArea = true;
    // A positive y counts from the bottom, a negative one from the top: Pause at -70 stands 70
    // below the upper edge.
    layout.buttons = {
        {"Fire1", {170.0f, 190.0f}, 70.0f},
        {"Run", {350.0f, 120.0f}, 55.0f},
        {"Look Behind", {170.0f, 380.0f}, 55.0f},
        {"Pause", {70.0f, -70.0f}, 40.0f},
    };
    return layout;
}

}  // namespace engine::test
