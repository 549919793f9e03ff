#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiSystem;

/// The root of an interface drawn over the 3D view. Its children are laid out in canvas units:
/// the reference resolution scaled to the screen, so positions keep their meaning on any size.
/// Canvases draw by `sortingOrder` (higher on top), then by creation.
class Canvas : public UiComponent {
public:
    ~Canvas() override;

    std::string_view TypeName() const override { return "Canvas"; }
    void Inspect(Inspector& in) override;
    void OnEnable() override;

    int sortingOrder = 0;
    Vec2 referenceResolution{1280.0f, 720.0f};
    /// 0 follows the screen's width, 1 its height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    /// Laid out to fill the reference resolution (a menu): the player's interface scale may
    /// shrink it but never enlarges it, which would push its edges off the screen.
    bool showsWholeReference = false;

    /// Screen pixels per canvas unit for a screen of that size.
    float ScaleFor(Vec2 screenSize) const;

    void DetachFromSystem() { system_ = nullptr; }

private:
    UiSystem* system_ = nullptr;
};

}  // namespace engine
