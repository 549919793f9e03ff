#pragma once

#include <glm/vec3.hpp>

namespace game {

// The box around a doorway that the navigation mesh marks as that door's own area, so that a
// locked door can switch its polygons off. World coordinates.
struct DoorwayBox {
    int doorway = -1;
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

}  // namespace game
