#pragma once

#include <glm/geometric.hpp>

#include "engine/core/Math.h"

namespace bot {

/// How far apart two points are across the floor, heights aside [units].
inline float FlatDistance(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec3{a.x - b.x, 0.0f, a.z - b.z});
}

}  // namespace bot
