#pragma once

#include <string>
#include <vector>

#include "engine/input/GamepadControls.h"
#include "engine/input/InputSource.h"

namespace engine {

/// What feeds one named button. It is held while any of its sources is held (a trigger past
/// Gamepads::kTriggerPressed); the on-screen button with the same name and a scripted hold of
/// the name count too.
struct ButtonBinding {
    std::string name;
    std::vector<InputSource> sources;
};

/// One analog source of a named axis and its scale. The axis reads the source with the larger
/// deflection, so a key and a stick on the same axis never add up.
struct AxisSource {
    enum class Kind {
        /// Left stick, x right.
        LeftStickX,
        /// Left stick, y forward (pushed away from the player).
        LeftStickForward,
        /// Right stick x, times the unscaled frame time: a rate per second.
        RightStickXPerSecond,
        /// Pointer motion this frame [px].
        PointerX,
        /// Wheel notches this frame.
        Wheel,
        /// `positive` minus `negative` gamepad button gone down this frame.
        GamepadButtonSteps,
        /// The on-screen stick, x right.
        TouchStickX,
        /// The on-screen stick, y forward.
        TouchStickForward,
        /// Drag on the turning area this frame [px of a 1280-wide screen].
        TouchTurn,
    };
    Kind kind = Kind::PointerX;
    float scale = 1.0f;
    GamepadButton negativeButton = GamepadButton::Count;
    GamepadButton positiveButton = GamepadButton::Count;

    /// A stick, the pointer, the wheel or a touch control, times `scale`.
    static AxisSource Analog(Kind kind, float scale = 1.0f);
    /// `positive` minus `negative` gamepad presses this frame, times `scale`.
    static AxisSource ButtonSteps(GamepadButton negative, GamepadButton positive, float scale);
};

/// A named axis: its two directions, held by sources like a button's (one held reads -1 or 1,
/// both 0), and its analog sources.
struct AxisBinding {
    std::string name;
    std::vector<InputSource> negative{};
    std::vector<InputSource> positive{};
    std::vector<AxisSource> sources{};
};

/// The named inputs a game reads and what feeds each. The game hands its table to the engine
/// (GameDefinition); it is plain data, so a settings screen can remap it (BindingOverrides).
struct InputBindings {
    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;
};

}  // namespace engine
