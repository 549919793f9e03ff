/*
 * Turns the finger's offset from a fixed centre into a stick value, and draws the knob by turning
 * that value back into pixels.
 */
#include "engine/input/TouchStick.h"

#include <algorithm>

#include "engine/input/OverlayQuad.h"

namespace engine {

void TouchStick::Place(Vec2 centre, float radius) {
    centre_ = centre;
    // Kept at 1 or more because Follow divides by it.
    radius_ = std::max(radius, 1.0f);
}

bool TouchStick::Contains(Vec2 point) const {
    return glm::length(point - centre_) <= 2.0f * radius_;
}

void TouchStick::Follow(Vec2 point) {
    Vec2 offset = (point - centre_) / radius_;
    const float length = glm::length(offset);
    // With radius 100, a finger 200 px to the right gives (2, 0), shortened to (1, 0).
    if (length > 1.0f) offset /= length;
    value_ = {offset.x, -offset.y};
}

void TouchStick::Draw(OverlayBatch& batch) const {
    const Vec2 base{radius_};
    AddOverlayQuad(batch, centre_ - base, centre_ + base, {1.0f, 1.0f, 1.0f, 0.15f});
    const Vec2 knobCentre = centre_ + Vec2{value_.x, -value_.y} * radius_;
    const Vec2 knob{radius_ * 0.45f};
    AddOverlayQuad(batch, knobCentre - knob, knobCentre + knob, {1.0f, 1.0f, 1.0f, 0.4f});
}

}  // namespace engine
