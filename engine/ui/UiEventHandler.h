#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Interface events a component receives when it sits on an interface element. Mix it into a
/// Component (`class MouseoverScript : public Component, public UiEventHandler`).
/// Positions are [px], origin at the top-left.
class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;

    /// The pointer came over this element or one of its children.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    /// Presses go to the nearest element, up from the one under the pointer, that wants them.
    virtual bool WantsPointerPress() const { return false; }
    virtual void OnPointerDown(Vec2 /*position*/) {}
    /// While the press is held and the pointer moves, on the element that got the press.
    virtual void OnDrag(Vec2 /*position*/) {}
    virtual void OnPointerUp(Vec2 /*position*/) {}
    /// Released over the element that got the press.
    virtual void OnPointerClick(Vec2 /*position*/) {}
    /// The selection system selected or deselected this element.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
