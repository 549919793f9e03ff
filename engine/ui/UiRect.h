#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle [px]: top-left corner and size, y growing downwards.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    /// Edges on the left and top count as inside, those on the right and bottom do not.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
