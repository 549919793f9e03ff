#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// What the interface needs from one frame of input: one pointer (the mouse, or a finger that
/// no on-screen control holds), the typed text and the editing and navigation keys.
struct InterfaceInput {
    /// [px], origin top-left, like the overlay.
    Vec2 pointer{0.0f};
    bool pointerHeld = false;
    bool pointerPressed = false;
    bool pointerReleased = false;
    /// The pointer is a finger this frame (no hover without a touch).
    bool pointerIsTouch = false;

    /// Text typed this frame, UTF-8, without control characters.
    std::string text;

    // Went down this frame.
    bool backspacePressed = false;
    /// Return or the keypad's Enter.
    bool returnPressed = false;
    bool tabPressed = false;
    bool escapePressed = false;
    bool leftPressed = false;
    bool rightPressed = false;
    bool upPressed = false;
    bool downPressed = false;
};

}  // namespace engine
