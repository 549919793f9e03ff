#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// "Reduce flashing": while the setting is on, a new ambient colour is not switched to but
/// glided to over `blendTime`, so the finale's light drifts from colour to colour on the same
/// schedule instead of flashing. It watches the ambient colour after everything else has set
/// it for the frame and eases what is shown; with the setting off it leaves the light alone.
/// The blend runs on game time, so a paused game holds its light.
class AmbientBlendScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "AmbientBlendScript"; }
    void Inspect(engine::Inspector& in) override;
    void LateUpdate() override;

    /// The finale's time between colours, so the light is always on its way to the next [s].
    float blendTime = 0.3f;

private:
    engine::Vec4 from_{0.0f};
    engine::Vec4 to_{0.0f};
    float elapsed_ = 0.0f;
    /// The colour this component last showed; empty while it is not blending.
    std::optional<engine::Vec4> shown_;
};

}  // namespace game
