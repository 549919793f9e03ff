/*
 * Sums its finger's horizontal movement between BeginFrame calls; OnGrab sets the starting point,
 * so landing adds no drag.
 */
#include "engine/input/TouchTurnArea.h"

namespace engine {

void TouchTurnArea::Place(Vec2 min, Vec2 max) {
    min_ = min;
    max_ = max;
}

bool TouchTurnArea::Contains(Vec2 point) const {
    return point.x >= min_.x && point.x <= max_.x && point.y >= min_.y && point.y <= max_.y;
}

void TouchTurnArea::Follow(Vec2 point) {
    frameDrag_ += point.x - last_.x;
    last_ = point;
}

}  // namespace engine
