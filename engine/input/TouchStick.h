#pragma once

#include "engine/input/TouchControl.h"

namespace engine {

/// The movement stick: a fixed base; the knob follows the finger up to the base's rim.
/// Its value is x to the right and y forward (up the screen), with length at most 1.
class TouchStick : public TouchControl {
public:
    /// `centre` [px], `radius` [px] the knob's travel; a finger lands anywhere within twice it.
    void Place(Vec2 centre, float radius);
    Vec2 value() const { return value_; }

    void Follow(Vec2 point) override;
    void Draw(OverlayBatch& batch) const override;

protected:
    bool Contains(Vec2 point) const override;
    void OnGrab(Vec2 point) override { Follow(point); }
    void OnRelease() override { value_ = Vec2{0.0f}; }

private:
    Vec2 centre_{0.0f};
    float radius_ = 1.0f;
    Vec2 value_{0.0f};
};

}  // namespace engine
