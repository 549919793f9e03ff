#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// What the interface sees of one frame's input. The app fills it from the input system; tests
/// and automation fill it directly. Key flags mean "went down this frame" (a key's auto-repeat
/// may count as a press).
struct UiInput {
    /// Pointer position [px], origin at the top-left of the drawable.
    Vec2 pointerPosition{-1.0f, -1.0f};
    /// False while the pointer is outside the window or locked for looking around.
    bool pointerPresent = false;
    bool primaryHeld = false;
    bool primaryPressed = false;
    bool primaryReleased = false;

    /// Text typed this frame, UTF-8, in typing order.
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
