#pragma once

#include <string>

#include "engine/input/TouchControl.h"

namespace engine {

/// An on-screen button that holds a named button of the facade while its
/// finger is down, even if the finger slides off it.
class TouchButton : public TouchControl {
public:
    explicit TouchButton(std::string target) : target_(std::move(target)) {}

    /// `centre` [px], `halfSize` [px] half the side of its square.
    void Place(Vec2 centre, float halfSize);
    const std::string& target() const { return target_; }
    bool held() const { return finger().has_value(); }

    void Follow(Vec2 /*point*/) override {}
    void Draw(OverlayBatch& batch) const override;

protected:
    bool Contains(Vec2 point) const override;
    void OnGrab(Vec2 /*point*/) override {}
    void OnRelease() override {}

private:
    std::string target_;
    Vec2 centre_{0.0f};
    float halfSize_ = 1.0f;
};

}  // namespace engine
