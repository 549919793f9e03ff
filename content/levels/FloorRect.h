#pragma once

#include <glm/vec2.hpp>

namespace game {

// An axis-aligned rectangle of floor, world (x, z), covering whole tiles of one room.
struct FloorRect {
    int room = -1;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

}  // namespace game
