#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/GamepadControls.h"
#include "engine/input/Key.h"

namespace engine {

/// One key, pointer button, gamepad button or trigger: what a named button or an axis
/// direction is held by. Its text ("key:left shift", "mouse:right", "pad:a",
/// "pad:right trigger") is what a settings file stores.
struct InputSource {
    enum class Device { Key, Mouse, PadButton, PadTrigger };
    Device device = Device::Key;
    /// The Key, the pointer button (0 left, 1 right, 2 middle, 3 and 4 the side buttons), the
    /// GamepadButton or the trigger's GamepadAxis.
    int code = 0;

    static InputSource OfKey(Key key) { return {Device::Key, static_cast<int>(key)}; }
    static InputSource OfMouse(int button) { return {Device::Mouse, button}; }
    static InputSource OfPad(GamepadButton button) {
        return {Device::PadButton, static_cast<int>(button)};
    }
    static InputSource OfTrigger(GamepadAxis trigger) {
        return {Device::PadTrigger, static_cast<int>(trigger)};
    }

    /// A key or a pointer button, as opposed to the pad's.
    bool onKeyboardOrMouse() const { return device == Device::Key || device == Device::Mouse; }
    /// "key:e", "mouse:left", "pad:dpad up", "pad:left trigger".
    std::string Text() const;
    /// For a menu: "E", "Left Shift", "Left Click", "Pad A", "Pad Right Trigger".
    std::string Label() const;
    /// The source a Text() names, case-insensitively; empty for anything else.
    static std::optional<InputSource> FromText(std::string_view text);

    bool operator==(const InputSource&) const = default;
};

}  // namespace engine
