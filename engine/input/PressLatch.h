#pragma once

#include "engine/input/PressState.h"

namespace engine {

/// Turns the down/up events that arrive between two polls into one frame's PressState.
/// A press that is released again before the poll still counts: it is held and "down" in the
/// next frame and goes up the frame after, so a quick tap (or a scripted press) is never lost.
class PressLatch {
public:
    void Press() {
        if (!physical_) pressed_ = true;
        physical_ = true;
    }
    void Release() {
        if (physical_) released_ = true;
        physical_ = false;
    }
    /// Called once per frame at the poll.
    void Latch() {
        const bool wasHeld = state_.held;
        state_.held = pressed_ || physical_;
        state_.down = pressed_;
        state_.up = wasHeld && (released_ || !state_.held);
        pressed_ = false;
        released_ = false;
    }
    const PressState& state() const { return state_; }
    /// The device's current position, between polls.
    bool physicallyDown() const { return physical_; }

private:
    PressState state_;
    bool physical_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace engine
