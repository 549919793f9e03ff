#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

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

UiRect ToScreen(const UiElement& e, Vec2 screen) {
    const Vec2 a = e.origin + e.scale * e.localMin;
    const Vec2 b = e.origin + e.scale * e.localMax;
    const Vec2 lo = glm::min(a, b) * e.canvasScale;
    const Vec2 hi = glm::max(a, b) * e.canvasScale;
    // Canvas units run up from the bottom; the screen runs down from the top.
    return {lo.x, screen.y - hi.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void UiLayout::Build(const std::vector<Canvas*>& canvases, Vec2 screen) {
    elements_.clear();
    index_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled() && IsRootCanvas(*c)) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    });
    for (Canvas* c : roots) {
        GameObject& object = c->gameObject();
        UpdateVisuals(object);
        const float scale = c->ScaleFor(screen);
        const Vec2 size = screen / scale;
        UiElement root;
        root.object = &object;
        root.canvas = c;
        root.origin = size * 0.5f;
        root.localMin = -size * 0.5f;
        root.localMax = size * 0.5f;
        root.canvasScale = scale;
        root.screenRect = {0.0f, 0.0f, screen.x, screen.y};
        index_[&object] = elements_.size();
        elements_.push_back(root);
        const int rootIndex = static_cast<int>(elements_.size()) - 1;
        for (Transform* child : object.transform().children())
            Walk(child->gameObject(), rootIndex, *c, scale, screen);
    }
}

void UiLayout::Walk(GameObject& object, int parent, const Canvas& canvas, float canvasScale,
                    Vec2 screen) {
    if (!object.activeSelf()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>();
        nested != nullptr && !nested->enabled())
        return;
    UpdateVisuals(object);
    UiElement e = Place(object, elements_[static_cast<std::size_t>(parent)]);
    e.parent = parent;
    e.canvas = &canvas;
    e.canvasScale = canvasScale;
    e.screenRect = ToScreen(e, screen);
    index_[&object] = elements_.size();
    elements_.push_back(e);
    const int self = static_cast<int>(elements_.size()) - 1;
    for (Transform* child : object.transform().children())
        Walk(child->gameObject(), self, canvas, canvasScale, screen);
}

UiElement UiLayout::Place(GameObject& object, const UiElement& parent) const {
    UiElement e = parent;
    e.object = &object;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) return e;  // fills its parent
    const Vec2 parentSize = parent.localMax - parent.localMin;
    const Vec2 anchorLo = parent.localMin + rt->anchorMin * parentSize;
    const Vec2 anchorHi = parent.localMin + rt->anchorMax * parentSize;
    const Vec2 size = (anchorHi - anchorLo) + rt->sizeDelta;
    const Vec2 pivotPlace = rt->PlaceInParent(anchorLo + (anchorHi - anchorLo) * rt->pivot);
    rt->SetRectSize(size);
    e.origin = parent.origin + parent.scale * pivotPlace;
    e.scale = parent.scale * Vec2(object.transform().localScale());
    e.localMin = -rt->pivot * size;
    e.localMax = (Vec2(1.0f) - rt->pivot) * size;
    return e;
}

const UiElement* UiLayout::Find(const GameObject& object) const {
    auto it = index_.find(&object);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

const UiElement* UiLayout::HitTest(Vec2 position) const {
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
