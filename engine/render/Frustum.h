#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// The six planes of a view volume, pointing inwards, taken from a GL view-projection matrix.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// Whether any part of the axis-aligned box may be inside (conservative near the corners).
    bool Intersects(Vec3 boxMin, Vec3 boxMax) const;
    bool Contains(Vec3 point) const;

private:
    std::array<Vec4, 6> planes_{};
};

}  // namespace engine
