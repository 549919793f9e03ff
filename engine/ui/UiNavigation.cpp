/*
 * Chooses the control that the selection should move to, and leaves the selecting to the caller.
 * Both searches start from the layout's navigable controls in drawing order: one scores them by
 * their place on screen, the other steps along the list. They trust the layout as it was last
 * built, so the caller must rebuild it first if anything has moved.
 */
#include "engine/ui/UiNavigation.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

struct Candidate {
    Selectable* selectable = nullptr;
    Vec2 centre{0.0f};
};

std::vector<Candidate> NavigableControls(const UiLayout& layout) {
    std::vector<Candidate> found;
    for (const UiElement& e : layout.elements()) {
        for (const auto& c : e.object->components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            if (s != nullptr && Navigable(*s)) {
                found.push_back({s, e.screenRect.center()});
                // One candidate per object is enough: the searches compare objects, so a second
                // entry would make a step in order land on the same object again.
                break;
            }
        }
    }
    return found;
}

// Screen y grows downwards, so up is -y.
Vec2 Axis(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, -1.0f};
        case MoveDirection::Down:
            return {0.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace

bool Navigable(const Selectable& selectable) {
    return selectable.navigable && selectable.IsInteractable() &&
           selectable.gameObject().activeInHierarchy();
}

Selectable* FindSelectableInDirection(const UiLayout& layout, const GameObject& from,
                                      MoveDirection direction) {
    const UiElement* origin = layout.Find(from);
    if (origin == nullptr) return nullptr;
    const Vec2 start = origin->screenRect.center();
    const Vec2 axis = Axis(direction);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (const Candidate& c : NavigableControls(layout)) {
        if (&c.selectable->gameObject() == &from) continue;
        const Vec2 d = c.centre - start;
        const float ahead = glm::dot(d, axis);
        // Drops what lies behind or exactly level. A control with the same centre goes too, for
        // which the division below would be zero by zero.
        if (ahead <= 0.0f) continue;
        // The cosine over the distance: a control straight ahead beats a nearer one far to
        // the side only when it is not much further away.
        const float score = ahead / glm::dot(d, d);
        // Moving right, a control at offset (100, 0) scores 100 / 10000 = 0.01, and a nearer one
        // at (50, 80) scores 50 / 8900, about 0.0056, so the first wins. On equal scores the one
        // earlier in drawing order stays.
        if (score > bestScore) {
            bestScore = score;
            best = c.selectable;
        }
    }
    return best;
}

Selectable* FindSelectableInOrder(const UiLayout& layout, const GameObject* from, bool backwards) {
    std::vector<Candidate> controls = NavigableControls(layout);
    if (controls.empty()) return nullptr;
    if (backwards) std::reverse(controls.begin(), controls.end());
    const auto at = std::find_if(controls.begin(), controls.end(), [from](const Candidate& c) {
        return &c.selectable->gameObject() == from;
    });
    // Covers both an unknown `from` and the wrap at the end. Going backwards from A in A, B, C,
    // the list reads C, B, A; A is last, so C is returned. A lone control gets itself back.
    if (at == controls.end() || std::next(at) == controls.end()) return controls.front().selectable;
    return std::next(at)->selectable;
}

}  // namespace engine
