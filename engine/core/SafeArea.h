#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The strips along the screen's edges that a notch, rounded corners or a system bar may
/// cover [drawable px]. The interface and the on-screen controls stay inside what is left; the
/// 3D view still fills the whole screen.
struct SafeArea {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// The strips as they can be used on a screen of that size: negative ones count as none,
    /// and strips that would leave less than half the screen either way are taken as a mistake
    /// and dropped.
    SafeArea On(Vec2 screen) const {
        const SafeArea kept{glm::max(left, 0.0f), glm::max(top, 0.0f), glm::max(right, 0.0f),
                            glm::max(bottom, 0.0f)};
        const bool fits =
            kept.left + kept.right <= screen.x * 0.5f && kept.top + kept.bottom <= screen.y * 0.5f;
        return fits ? kept : SafeArea{};
    }

    bool operator==(const SafeArea&) const = default;
};

}  // namespace engine
