/*
 * Turns the canvas trees into a flat list of placed elements in drawing order. Build picks and
 * sorts the outermost canvases, Walk goes down each tree, and Place works out a rectangle from the
 * entry already made for the parent. Find and HitTest read that list, so they answer for the last
 * Build and not for changes made since. Build empties the list, so the pointers they return must
 * not be kept past the next one.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A canvas below an enabled one is reached by the outer canvas's Walk, so taking it as a root too
// would place its elements twice. Disabled ancestors do not count: a canvas with only those above
// it is a root itself.
bool IsRootCanvas(const Canvas& canvas) {
    for (Transform* t = canvas.transform().parent(); t != nullptr; t = t->parent()) {
        const Canvas* outer = t->gameObject().GetComponent<Canvas>();
        if (outer != nullptr && outer->enabled()) return false;
    }
    return true;
}

void UpdateVisuals(GameObject& object) {
    for (const auto& c : object.components()) {
        auto* ui = dynamic_cast<UiComponent*>(c.get());
        if (ui != nullptr && ui->isActiveAndEnabled()) ui->UpdateVisuals();
    }
}

/// `area` is where canvases lie on the screen [px, top-left origin].
UiRect ToScreen(const UiElement& e, const UiRect& area) {
    // A negative scale swaps the two corners, so they are sorted again. In an area 720 px high
    // that starts at y = 0, an upper edge 700 px above the bottom ends up at screen y = 20.
    const Vec2 a = e.origin + e.scale * e.localMin;
    const Vec2 b = e.origin + e.scale * e.localMax;
    const Vec2 lo = glm::min(a, b) * e.canvasScale;
    const Vec2 hi = glm::max(a, b) * e.canvasScale;
    // Canvas units run up from the bottom; the screen runs down from the top.
    return {area.x + lo.x, area.y + area.height - hi.y, hi.x - lo.x, hi.y - lo.y};
}

UiRect SafeRect(Vec2 screen, const SafeArea& safe) {
    const SafeArea s = safe.On(screen);
    return {s.left, s.top, screen.x - s.left - s.right, screen.y - s.top - s.bottom};
}

float CanvasScale(const Canvas& canvas, Vec2 size, float interfaceScale) {
    const float base = canvas.ScaleFor(size);
    // The floor keeps a zero or negative interface scale from making Build divide by zero or turn
    // the canvas over. With a base of 1.5, an interface scale of 1.2 gives 1.8, or 1.5 on a canvas
    // that shows its whole reference; 0.8 gives 1.2 on both.
    const float wanted = base * std::max(interfaceScale, 0.01f);
    // A menu fills its reference resolution already: larger, it would run off the screen.
    return canvas.showsWholeReference ? std::min(wanted, base) : wanted;
}

}  // namespace

void UiLayout::Build(const std::vector<Canvas*>& canvases, Vec2 screen, const SafeArea& safe,
                     float interfaceScale) {
    area_ = SafeRect(screen, safe);
    const UiRect& area = area_;
    const Vec2 areaSize{area.width, area.height};
    elements_.clear();
    index_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled() && IsRootCanvas(*c)) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Creation order settles ties, so canvases of equal sorting order do not swap places when
        // they are registered in another order.
        return a->creationIndex() < b->creationIndex();
    });
    for (Canvas* c : roots) {
        GameObject& object = c->gameObject();
        UpdateVisuals(object);
        const float scale = CanvasScale(*c, areaSize, interfaceScale);
        const Vec2 size = areaSize / scale;
        UiElement root;
        root.object = &object;
        root.canvas = c;
        // The root's local zero is its middle. An area of 1920 x 1080 at scale 1.5 is 1280 x 720
        // units, with the origin at (640, 360) and corners at (-640, -360) and (640, 360) from it.
        root.origin = size * 0.5f;
        root.localMin = -size * 0.5f;
        root.localMax = size * 0.5f;
        root.canvasScale = scale;
        root.screenRect = area;
        index_[&object] = elements_.size();
        elements_.push_back(root);
        const int rootIndex = static_cast<int>(elements_.size()) - 1;
        for (Transform* child : object.transform().children())
            Walk(child->gameObject(), rootIndex, *c, scale, area);
    }
}

void UiLayout::Walk(GameObject& object, int parent, const Canvas& canvas, float canvasScale,
                    const UiRect& area) {
    if (!object.activeSelf()) return;
    // A disabled nested canvas hides its whole subtree. An enabled one is walked like any other
    // element and keeps the root's canvas and scale.
    if (const Canvas* nested = object.GetComponent<Canvas>();
        nested != nullptr && !nested->enabled())
        return;
    // Must come before Place, so that changes a component makes to its own rectangle or its
    // children's count in this same pass.
    UpdateVisuals(object);
    UiElement e = Place(object, elements_[static_cast<std::size_t>(parent)]);
    e.parent = parent;
    e.canvas = &canvas;
    e.canvasScale = canvasScale;
    e.screenRect = ToScreen(e, area);
    index_[&object] = elements_.size();
    elements_.push_back(e);
    // Children are given an index and not an address, because push_back may move the elements as
    // the list grows.
    const int self = static_cast<int>(elements_.size()) - 1;
    for (Transform* child : object.transform().children())
        Walk(child->gameObject(), self, canvas, canvasScale, area);
}

UiElement UiLayout::Place(GameObject& object, const UiElement& parent) const {
    UiElement e = parent;
    e.object = &object;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) return e;  // fills its parent
    // With both anchors at one point the size is just sizeDelta. With anchors (0, 0) and (1, 1) it
    // is the parent's size plus sizeDelta: a 400 x 200 parent and a sizeDelta of (-20, -20) give
    // 380 x 180.
    const Vec2 parentSize = parent.localMax - parent.localMin;
    const Vec2 anchorLo = parent.localMin + rt->anchorMin * parentSize;
    const Vec2 anchorHi = parent.localMin + rt->anchorMax * parentSize;
    const Vec2 size = (anchorHi - anchorLo) + rt->sizeDelta;
    const Vec2 pivotPlace = rt->PlaceInParent(anchorLo + (anchorHi - anchorLo) * rt->pivot);
    rt->SetRectSize(size);
    e.origin = parent.origin + parent.scale * pivotPlace;
    e.scale = parent.scale * Vec2(object.transform().localScale());
    // Local coordinates have the pivot at zero. A pivot of (0, 1) and a size of 100 x 40 give
    // corners (0, -40) and (100, 0).
    e.localMin = -rt->pivot * size;
    e.localMax = (Vec2(1.0f) - rt->pivot) * size;
    return e;
}

const UiElement* UiLayout::Find(const GameObject& object) const {
    auto it = index_.find(&object);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

const UiElement* UiLayout::HitTest(Vec2 position) const {
    // Read from the back, because what is drawn last lies on top. The active check below is made
    // afresh, so a graphic switched off since Build no longer takes the pointer.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (!it->screenRect.Contains(position)) continue;
        for (const auto& c : it->object->components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g != nullptr && g->raycastTarget && g->isActiveAndEnabled()) return &*it;
        }
    }
    return nullptr;
}

}  // namespace engine
