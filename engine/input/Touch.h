#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen in the current frame. A finger that is lifted is still reported
/// once, in the frame after its last position, with phase Ended.
struct Touch {
    std::int64_t fingerId = 0;
    /// [px], origin bottom-left, like the pointer position.
    Vec2 position{0.0f};
    /// [px], origin top-left, as the overlay and the interface measure.
    Vec2 screenPosition{0.0f};
    /// Motion since the last frame [px], in `position`'s sense (up is +y).
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
