#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;

/// One laid-out interface object of this pass, in drawing order.
struct UiElement {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    /// Index of the parent element in the pass, -1 for a canvas.
    int parent = -1;
    /// Local to canvas units (y up, origin at the canvas's bottom-left): origin + scale * local.
    Vec2 origin{0.0f};
    Vec2 scale{1.0f};
    /// The element's rectangle in its local units, around its pivot.
    Vec2 localMin{0.0f};
    Vec2 localMax{0.0f};
    /// Screen pixels per canvas unit.
    float canvasScale = 1.0f;
    /// On screen [px], origin at the top-left.
    UiRect screenRect;

    /// Screen pixels per local unit, for text sizes.
    float pixelsPerUnit() const { return canvasScale * glm::abs(scale.y); }
};

}  // namespace engine
