#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/input/PressLatch.h"

namespace engine {

/// The pointer: position, buttons, motion and wheel of the current frame.
class Mouse {
public:
    /// 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
    static constexpr int kButtonCount = 5;

    /// [px], origin top-left of the drawable.
    Vec2 position() const { return framePosition_; }
    /// Pointer motion summed over this frame [px as the system reports it].
    Vec2 motion() const { return frameMotion_; }
    /// Wheel notches this frame, positive away from the player.
    float scroll() const { return frameScroll_; }
    /// A default (never pressed) state for buttons out of range.
    const PressState& button(int index) const;
    bool anyButtonHeld() const;
    bool anyButtonDown() const;
    /// The position as of the latest event, between polls.
    Vec2 currentPosition() const { return position_; }

    /// `motion` is what counts towards turning; a pointer placed by a touch or a script has none.
    void Move(Vec2 position, Vec2 motion);
    void Press(int index);
    void Release(int index);
    void ReleaseAll();
    void Scroll(float notches);
    void Latch();

private:
    std::array<PressLatch, kButtonCount> buttons_{};
    PressLatch none_;
    Vec2 position_{0.0f};
    Vec2 motion_{0.0f};
    float scroll_ = 0.0f;
    Vec2 framePosition_{0.0f};
    Vec2 frameMotion_{0.0f};
    float frameScroll_ = 0.0f;
};

}  // namespace engine
