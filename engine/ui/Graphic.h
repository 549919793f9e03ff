#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Something drawn on an interface element: a colour and whether the pointer can hit it.
class Graphic : public UiComponent {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// The pointer hits this element where this graphic covers it.
    bool raycastTarget = true;

    /// Colour drawn: the colour times a control's state tint (hovered, pressed, disabled).
    Vec4 drawColor() const { return color * stateTint_ * Vec4(1.0f, 1.0f, 1.0f, visibility_); }
    void SetStateTint(Vec4 tint) { stateTint_ = tint; }
    /// A toggle shows or hides its mark this way, leaving `color` to the scene.
    void SetVisibility(float alpha) { visibility_ = alpha; }

protected:
    void InspectGraphic(Inspector& in);

private:
    Vec4 stateTint_{1.0f};
    float visibility_ = 1.0f;
};

}  // namespace engine
