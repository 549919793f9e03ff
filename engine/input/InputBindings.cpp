#include "engine/input/InputBindings.h"

namespace engine {
namespace {

/// "Mouse X" per pixel of pointer motion (and per pixel of a 1280-wide touch drag).
constexpr float kTurnPerPixel = 0.001f;
/// "Mouse X" per second with the right stick fully over.
constexpr float kStickTurnPerSecond = 0.9f;
/// "Mouse ScrollWheel" per wheel notch.
constexpr float kScrollPerNotch = 0.1f;

AxisSource Keys(Key negative, Key positive) {
    AxisSource source;
    source.kind = AxisSource::Kind::Keys;
    source.negative = negative;
    source.positive = positive;
    return source;
}

AxisSource Analog(AxisSource::Kind kind, float scale = 1.0f) {
    AxisSource source;
    source.kind = kind;
    source.scale = scale;
    return source;
}

AxisSource ButtonSteps(GamepadButton negative, GamepadButton positive, float scale) {
    AxisSource source = Analog(AxisSource::Kind::GamepadButtonSteps, scale);
    source.negativeButton = negative;
    source.positiveButton = positive;
    return source;
}

std::vector<ButtonBinding> DefaultButtons() {
    return {
        {"Run", {Key::LeftShift}, {}, {}, {GamepadAxis::RightTrigger}},
        {"Fire1", {Key::E}, {0}, {GamepadButton::A}, {}},
        {"Look Behind", {Key::Q}, {1}, {}, {GamepadAxis::LeftTrigger}},
        {"Pause", {Key::Escape, Key::P}, {}, {GamepadButton::Start}, {}},
        {"Cancel", {Key::Escape}, {}, {GamepadButton::B}, {}},
        // Moving between and pressing on-screen buttons with a gamepad.
        {"Navigate Up", {}, {}, {GamepadButton::DpadUp}, {}},
        {"Navigate Down", {}, {}, {GamepadButton::DpadDown}, {}},
        {"Navigate Left", {}, {}, {GamepadButton::DpadLeft}, {}},
        {"Navigate Right", {}, {}, {GamepadButton::DpadRight}, {}},
        {"Submit", {}, {}, {GamepadButton::A}, {}},
    };
}

std::vector<AxisBinding> DefaultAxes() {
    using Kind = AxisSource::Kind;
    return {
        {"Forward",
         {Keys(Key::S, Key::W), Keys(Key::DownArrow, Key::UpArrow), Analog(Kind::LeftStickForward),
          Analog(Kind::TouchStickForward)}},
        {"Strafe",
         {Keys(Key::A, Key::D), Keys(Key::LeftArrow, Key::RightArrow), Analog(Kind::LeftStickX),
          Analog(Kind::TouchStickX)}},
        {"Mouse X",
         {Analog(Kind::PointerX, kTurnPerPixel),
          Analog(Kind::RightStickXPerSecond, kStickTurnPerSecond),
          Analog(Kind::TouchTurn, kTurnPerPixel)}},
        // Wheel up (positive) picks the previous slot, so the left shoulder steps up too.
        {"Mouse ScrollWheel",
         {Analog(Kind::Wheel, kScrollPerNotch),
          ButtonSteps(GamepadButton::RightShoulder, GamepadButton::LeftShoulder, kScrollPerNotch)}},
    };
}

}  // namespace

InputBindings InputBindings::Defaults() {
    return {DefaultButtons(), DefaultAxes()};
}

}  // namespace engine
