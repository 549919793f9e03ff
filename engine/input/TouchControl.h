#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/OverlayBatch.h"

namespace engine {

/// One on-screen control. It takes a finger that lands on it and keeps that finger, wherever
/// it slides, until the finger lifts. Positions are screen pixels, origin top-left.
class TouchControl {
public:
    virtual ~TouchControl() = default;

    /// Free (holding no finger) and `point` lands on it.
    bool Takes(Vec2 point) const { return !finger_ && Contains(point); }
    void Grab(std::int64_t fingerId, Vec2 point) {
        finger_ = fingerId;
        OnGrab(point);
    }
    virtual void Follow(Vec2 point) = 0;
    void Release() {
        finger_.reset();
        OnRelease();
    }
    std::optional<std::int64_t> finger() const { return finger_; }
    virtual void Draw(OverlayBatch& batch) const = 0;

protected:
    virtual bool Contains(Vec2 point) const = 0;
    virtual void OnGrab(Vec2 point) = 0;
    virtual void OnRelease() = 0;

private:
    std::optional<std::int64_t> finger_;
};

}  // namespace engine
