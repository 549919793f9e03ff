#pragma once

namespace engine {

/// One key of the raw keyboard in the current frame.
struct KeyControl {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;
};

}  // namespace engine
