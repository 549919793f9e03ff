#pragma once

#include "engine/input/TouchControl.h"

namespace engine {

/// A region that turns the view: the horizontal drag of its finger, like pointer motion.
/// It draws nothing; the player sees the world through it.
class TouchTurnArea : public TouchControl {
public:
    /// [px], top-left and bottom-right corners.
    void Place(Vec2 min, Vec2 max);
    /// Starts a frame: the drag summed so far is dropped.
    void BeginFrame() { frameDrag_ = 0.0f; }
    /// Horizontal drag of this frame [px].
    float frameDrag() const { return frameDrag_; }

    void Follow(Vec2 point) override;
    void Draw(OverlayBatch& /*batch*/) const override {}

protected:
    bool Contains(Vec2 point) const override;
    void OnGrab(Vec2 point) override { last_ = point; }
    void OnRelease() override {}

private:
    Vec2 min_{0.0f};
    Vec2 max_{0.0f};
    Vec2 last_{0.0f};
    float frameDrag_ = 0.0f;
};

}  // namespace engine
