#pragma once

#include <glm/vec2.hpp>

#include "content/levels/Doorway.h"

namespace game {

enum class WallKind { Plain, Window };

// A straight piece of wall on a tile-edge line, from `a` to `b` in world (x, z), with a < b
// along the line. Walls are centred on the line; the builder gives them their thickness.
struct WallSegment {
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    float bottom = 0.0f;  // a lintel over a doorway starts at the doorway's height
    float top = 0.0f;
    WallKind kind = WallKind::Plain;
    EdgeAxis axis = EdgeAxis::AlongX;
    int frontRoom = -1;  // room on the lower side across the line, -1 for the void
    int backRoom = -1;   // room on the higher side
    int doorway = -1;    // for a lintel: the doorway below it

    /// Where `p` lies along the wall's line.
    float Along(glm::vec2 p) const { return axis == EdgeAxis::AlongX ? p.x : p.y; }
    /// Where the wall's line crosses the other axis.
    float Across() const { return axis == EdgeAxis::AlongX ? a.y : a.x; }
    float Length() const { return Along(b) - Along(a); }
};

}  // namespace game
