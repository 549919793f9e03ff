#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// What the interface sees of one frame's input: one pointer (the mouse, or a finger that no
/// on-screen control holds), the typed text and the editing and navigation keys. The input
/// facade fills it at its poll; tests and automation may fill it directly. Key flags mean
/// "went down this frame" (a key's auto-repeat may count as a press).
struct InterfaceInput {
    /// Pointer position [px], origin at the top-left of the drawable.
    Vec2 pointerPosition{-1.0f, -1.0f};
    /// False while the pointer is outside the window or locked for looking around.
    bool pointerPresent = false;
    /// The pointer is a finger this frame (no hover without a touch).
    bool pointerIsTouch = false;
    bool primaryHeld = false;
    bool primaryPressed = false;
    bool primaryReleased = false;

    /// Text typed this frame, UTF-8, in typing order, without control characters.
    std::string typedText;

    bool backspace = false;
    bool deleteKey = false;
    /// Return or the keypad's Enter.
    bool submit = false;
    bool tab = false;
    bool escape = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool home = false;
    bool end = false;
    bool shiftHeld = false;
};

}  // namespace engine
