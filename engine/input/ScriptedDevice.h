#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Input;

/// Drives the input facade from commands, for tests and the automation runner, exactly as the
/// devices would: what a command does is latched at the next frame's poll. Needs no SDL.
///
/// Names: a named button of the bindings (exact case), a key name ("return", "a", "left shift"; any
/// case), or a pointer button ("mouse 0" left, "mouse 1" right, "mouse 2" middle). Positions
/// are pixels of the 1280x720 reference screen, origin top-left (as in screenshots), scaled to
/// the actual screen.
class ScriptedDevice {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    /// Empty when the command was done; otherwise why not (nothing was changed).
    struct Result {
        std::string error;
        bool ok() const { return error.empty(); }
        explicit operator bool() const { return ok(); }
    };

    explicit ScriptedDevice(Input& input) : input_(input) {}

    /// Held from the next frame until released.
    Result Hold(std::string_view name);
    Result Release(std::string_view name);
    /// Down (and held) in the next frame, up the frame after.
    Result Press(std::string_view name);
    /// The axis reads `value` from the next frame until set again; 0 lets go. A keyboard or
    /// stick with a larger deflection still wins.
    Result SetAxis(std::string_view axis, float value);
    /// The next frame's typed text; the keys of its ASCII letters and digits are pressed too.
    void Type(std::string_view utf8);

    /// A tap: the finger is down in the next frame and lifts the frame after.
    Result Tap(Vec2 referencePixel);
    /// Finger `finger` (0, 1, ...) goes down, moves, lifts; for drags and multi-touch.
    Result TouchDown(int finger, Vec2 referencePixel);
    Result TouchMove(int finger, Vec2 referencePixel);
    Result TouchUp(int finger);

    /// Places the pointer; a placed pointer does not turn the view.
    Result MovePointer(Vec2 referencePixel);
    /// Moves the pointer by `pixels` [screen px], as a mouse does: it counts towards PointerX axis
    /// sources.
    Result MovePointerBy(Vec2 pixels);
    /// Places the pointer and presses pointer button `button` (0 left) there.
    Result Click(Vec2 referencePixel, int button = 0);

private:
    Result SetHeld(std::string_view name, bool down);
    static std::int64_t FingerId(int finger);

    Input& input_;
    std::int64_t nextTap_ = 0;
};

}  // namespace engine
