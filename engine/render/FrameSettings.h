#pragma once

namespace engine {

/// How the app paces frames; the game sets these (its debug script switches vertical sync off
/// and caps the rate) and the window applies them before each swap.
struct FrameSettings {
    /// 0: no vertical sync; 1: wait for every vertical blank.
    int vSyncCount = 1;
    /// Frames per second to cap at when vertical sync is off; -1 or 0: as fast as possible.
    int targetFrameRate = -1;
};

}  // namespace engine
