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

    /// The strips as a screen of that size uses them: negative ones count as none, opposite
    /// strips are made as wide as the wider of the two, so what is left stays centred on the
    /// screen (the reticle over the view's centre, menus where they were), and strips that
    /// would leave less than half the screen either way are taken as a mistake and dropped.
    SafeArea On(Vec2 screen) const {
        const float sides = glm::max(glm::max(left, right), 0.0f);
        const float ends = glm::max(glm::max(top, bottom), 0.0f);
        const bool fits = sides * 2.0f <= screen.x * 0.5f && ends * 2.0f <= screen.y * 0.5f;
        return fits ? SafeArea{sides, ends, sides, ends} : SafeArea{};
    }

    bool operator==(const SafeArea&) const = default;
};

}  // namespace engine
