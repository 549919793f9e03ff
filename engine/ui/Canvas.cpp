/*
 * Registers the canvas with the interface system on its first enable and works out its scale. The
 * destructor unregisters it, unless DetachFromSystem has cleared the pointer because the system
 * must no longer be called.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas::~Canvas() {
    if (system_ != nullptr) system_->Unregister(*this);
}

void Canvas::Inspect(Inspector& in) {
    in.Field("sortingOrder", sortingOrder);
    in.Field("referenceResolution", referenceResolution);
    in.Field("matchWidthOrHeight", matchWidthOrHeight);
    in.Field("showsWholeReference", showsWholeReference);
}

void Canvas::OnEnable() {
    if (system_ == nullptr) {
        system_ = &ui();
        system_->Register(*this);
    }
}

float Canvas::ScaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blend in log space, so a screen twice as wide and half as high keeps the scale.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    // For a 1280 by 720 reference on a 2560 by 360 screen with match 0.5, w is 1 and h is -1,
    // which blend to 0 and give a scale of 1.
    return std::exp2(w + (h - w) * match);
}

}  // namespace engine
