#pragma once

namespace engine {

/// What one button, key or finger did in the current frame.
struct PressState {
    bool held = false;
    /// Went down in this frame's poll; true for exactly one frame per press.
    bool down = false;
    /// Went up in this frame's poll.
    bool up = false;
};

}  // namespace engine
