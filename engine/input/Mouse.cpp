/*
 * Gathers pointer events between polls and publishes them at Latch as one frame's values. Position
 * keeps the latest event, while motion and wheel add up: moves of 3 and 2 pixels read as 5.
 */
#include "engine/input/Mouse.h"

#include <algorithm>

namespace engine {
namespace {

bool Valid(int index) {
    return index >= 0 && index < Mouse::kButtonCount;
}

}  // namespace

// Out of range indices get none_, which nothing here presses, so the returned reference is valid
// for any index.
const PressState& Mouse::button(int index) const {
    return Valid(index) ? buttons_[static_cast<std::size_t>(index)].state() : none_.state();
}

bool Mouse::anyButtonHeld() const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [](const PressLatch& b) { return b.state().held; });
}

bool Mouse::anyButtonDown() const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [](const PressLatch& b) { return b.state().down; });
}

void Mouse::Move(Vec2 position, Vec2 motion) {
    position_ = position;
    motion_ += motion;
}

void Mouse::Press(int index) {
    if (Valid(index)) buttons_[static_cast<std::size_t>(index)].Press();
}

void Mouse::Release(int index) {
    if (Valid(index)) buttons_[static_cast<std::size_t>(index)].Release();
}

void Mouse::ReleaseAll() {
    for (PressLatch& b : buttons_) b.Release();
}

void Mouse::Scroll(float notches) {
    scroll_ += notches;
}

void Mouse::Latch() {
    for (PressLatch& b : buttons_) b.Latch();
    framePosition_ = position_;
    frameMotion_ = motion_;
    frameScroll_ = scroll_;
    // Sums start again for the next frame; position_ is kept, since a resting pointer is still
    // somewhere.
    motion_ = Vec2{0.0f};
    scroll_ = 0.0f;
}

}  // namespace engine
