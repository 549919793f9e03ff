#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Canvas;
class GameObject;

/// One pass over the enabled canvases: lets controls place their parts, then places every
/// active object in drawing order (canvases by sorting order, then each tree depth first).
class UiLayout {
public:
    void Build(const std::vector<Canvas*>& canvases, Vec2 screenSize);

    const std::vector<UiElement>& elements() const { return elements_; }
    const UiElement* Find(const GameObject& object) const;
    /// The topmost element whose graphic takes the pointer at `position` [px].
    const UiElement* HitTest(Vec2 position) const;

private:
    void Walk(GameObject& object, int parent, const Canvas& canvas, float canvasScale, Vec2 screen);
    UiElement Place(GameObject& object, const UiElement& parent) const;

    std::vector<UiElement> elements_;
    std::unordered_map<const GameObject*, std::size_t> index_;
};

}  // namespace engine
