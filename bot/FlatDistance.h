#pragma once

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Math.h"

namespace bot {

/// How far apart two points are across the floor, heights aside [units].
inline float FlatDistance(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec3{a.x - b.x, 0.0f, a.z - b.z});
}

/// How close the segment from `a` to `b` comes to `p`, across the floor [units].
inline float FlatDistanceToSegment(engine::Vec3 a, engine::Vec3 b, engine::Vec3 p) {
    const engine::Vec3 ab{b.x - a.x, 0.0f, b.z - a.z};
    const float squared = glm::dot(ab, ab);
    const float t =
        squared > 0.0f
            ? std::clamp(glm::dot(engine::Vec3{p.x - a.x, 0.0f, p.z - a.z}, ab) / squared, 0.0f,
                         1.0f)
            : 0.0f;
    return FlatDistance(a + ab * t, p);
}

}  // namespace bot
