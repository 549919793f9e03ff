/*
 * Update works out from the canvas whether the touch controls should be on and, while they should,
 * has Place recompute their size, lift and minimum target from the preferences and the current
 * screen. A new choice or a resized screen therefore takes effect at the next update without any
 * notification. The controls belong to the engine's input, not to this object, so OnDisable has to
 * switch them off itself.
 */
#include "game/menus/OnScreenControls.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {
constexpr float kShortSideDp = 360.0f;
constexpr int kLarge = 2;
constexpr int kMedium = 3;
constexpr int kSmall = 4;
}  // namespace

void OnScreenControls::Inspect(engine::Inspector& in) {
    in.Field("sizes", sizes);
    in.Field("lifts", lifts);
    in.Field("minimumTargetDp", minimumTargetDp);
    in.Field("phoneAspect", phoneAspect);
    in.Field("tabletAspect", tabletAspect);
}

// A 1920 by 1080 screen gives 1080 / 360 = 3, so a 48 dp target becomes 144 pixels. A short side
// under 360 still gives 1.
float OnScreenControls::PixelsPerDp(engine::Vec2 screen) {
    return std::max(1.0f, std::min(screen.x, screen.y) / kShortSideDp);
}

// With the default limits, 1920 by 1080 has an aspect of about 1.78, which lies between 1.5 and
// 1.9 and gives kMedium. The inner max keeps a zero-sized screen from dividing by zero.
int OnScreenControls::AutomaticSize(engine::Vec2 screen) const {
    const float aspect =
        std::max(screen.x, screen.y) / std::max(1.0f, std::min(screen.x, screen.y));
    if (aspect >= phoneAspect) return kLarge;
    if (aspect < tabletAspect) return kSmall;
    return kMedium;
}

void OnScreenControls::Update() {
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    const bool shown = canvas == nullptr || canvas->enabled();
    engine::TouchControls& controls = context().input->touchControls();
    if (shown) Place();
    if (controls.enabled() != shown) controls.SetEnabled(shown);
}

void OnScreenControls::OnDisable() {
    context().input->touchControls().SetEnabled(false);
}

// A stored choice out of range reads as automatic for the size and low for the height.
void OnScreenControls::Place() {
    engine::Context& ctx = context();
    const engine::Vec2 screen{static_cast<float>(ctx.screenWidth),
                              static_cast<float>(ctx.screenHeight)};
    int size = ctx.prefs->GetInt("UiSize");
    // "UiSize" counts from 1, with 0 left for automatic, so the index below is size - 1;
    // "UiHeight" is an index already.
    if (size < 1 || size > static_cast<int>(sizes.size())) size = AutomaticSize(screen);
    int height = ctx.prefs->GetInt("UiHeight");
    if (height < 0 || height >= static_cast<int>(lifts.size())) height = 0;
    ctx.input->touchControls().SetPlacement(
        {.size = sizes[static_cast<std::size_t>(size - 1)],
         .lift = lifts[static_cast<std::size_t>(height)],
         .minimumTarget = minimumTargetDp * PixelsPerDp(screen)});
}

}  // namespace game
