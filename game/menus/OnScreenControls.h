#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// The engine's on-screen touch controls as a scene object: they take fingers and draw while
/// this object is active and its canvas enabled, at the size ("UiSize") and height
/// ("UiHeight") chosen on the touch-interface screen.
class OnScreenControls : public engine::Component {
public:
    std::string_view TypeName() const override { return "OnScreenControls"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;
    void OnDisable() override;

    /// Scale of the layout for "UiSize" 1 (extra large) to 4 (small).
    std::array<float, 4> sizes{1.0f, 1.0f, 1.0f, 1.0f};
    /// How far the bottom controls rise for "UiHeight" 0 to 2 [reference px].
    std::array<float, 3> lifts{0.0f, 0.0f, 0.0f};
    /// No control smaller than this across [density-independent px].
    float minimumTargetDp = 48.0f;
    /// Screens at least this wide for their height are phones, which get the large size
    /// when the size is automatic; tablets (below `tabletAspect`) get the small one.
    float phoneAspect = 1.9f;
    float tabletAspect = 1.5f;

    /// The size choice "UiSize" 0 stands for on a screen of this size [px]: 2, 3 or 4.
    int AutomaticSize(engine::Vec2 screen) const;
    /// Screen pixels per density-independent pixel. The engine knows no display density, so
    /// a screen's short side counts as 360 of them, as a phone held sideways does.
    static float PixelsPerDp(engine::Vec2 screen);

private:
    void Place();
};

}  // namespace game
