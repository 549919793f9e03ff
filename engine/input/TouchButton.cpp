/*
 * A square hit test, edges included, and a translucent quad; both use the geometry last given to
 * Place, and the quad more than doubles its alpha while a finger holds the button.
 */
#include "engine/input/TouchButton.h"

#include <cmath>

#include "engine/input/OverlayQuad.h"

namespace engine {

void TouchButton::Place(Vec2 centre, float halfSize) {
    centre_ = centre;
    halfSize_ = halfSize;
}

bool TouchButton::Contains(Vec2 point) const {
    return std::fabs(point.x - centre_.x) <= halfSize_ &&
           std::fabs(point.y - centre_.y) <= halfSize_;
}

void TouchButton::Draw(OverlayBatch& batch) const {
    const Vec2 half{halfSize_};
    const float alpha = held() ? 0.45f : 0.2f;
    AddOverlayQuad(batch, centre_ - half, centre_ + half, {1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace engine
