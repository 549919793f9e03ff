#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SafeArea.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;
class GameObject;

/// One pass over the enabled canvases: lets controls place their parts, then places every
/// active object in drawing order (canvases by sorting order, then each tree depth first).
class UiLayout {
public:
    /// Canvases fill the screen inside `safe`, scaled from their reference resolution and by
    /// `interfaceScale` on top (a canvas that must show its whole reference never grows).
    void Build(const std::vector<Canvas*>& canvases, Vec2 screenSize, const SafeArea& safe = {},
               float interfaceScale = 1.0f);

    const std::vector<UiElement>& elements() const { return elements_; }
    /// Where the canvases lie [px, top-left origin]: the screen inside the safe area.
    const UiRect& area() const { return area_; }
    const UiElement* Find(const GameObject& object) const;
    /// The topmost element whose graphic takes the pointer at `position` [px].
    const UiElement* HitTest(Vec2 position) const;

private:
    void Walk(GameObject& object, int parent, const Canvas& canvas, float canvasScale,
              const UiRect& area);
    UiElement Place(GameObject& object, const UiElement& parent) const;

    std::vector<UiElement> elements_;
    UiRect area_;
    std::unordered_map<const GameObject*, std::size_t> index_;
};

}  // namespace engine
