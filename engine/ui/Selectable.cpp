/*
 * Keeps the hovered, pressed and selected state of a control and turns it into a tint. Selection
 * goes through the event system; selected_ changes only in OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::InspectSelectable(Inspector& in) {
    in.Field("interactable", interactable);
    in.Field("targetGraphic", targetGraphic);
    in.Field("navigable", navigable);
    in.Operation("Select", this, &Selectable::Select);
}

void Selectable::Select() {
    if (!IsInteractable()) return;
    ui().eventSystem().SetSelected(&gameObject());
}

void Selectable::OnDisable() {
    hovered_ = false;
    pressed_ = false;
}

void Selectable::UpdateVisuals() {
    Graphic* target = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
    if (target == nullptr) return;
    // The first match wins: disabled, pressed, hovered, selected. A control both hovered and
    // selected shows the highlighted colour.
    Vec4 tint = normalColor;
    if (!IsInteractable()) {
        tint = disabledColor;
    } else if (pressed_) {
        tint = pressedColor;
    } else if (hovered_) {
        tint = highlightedColor;
    } else if (selected_) {
        tint = selectedColor;
    }
    target->SetStateTint(tint);
}

void Selectable::OnPointerDown(Vec2 /*position*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
}

void Selectable::OnPointerUp(Vec2 /*position*/) {
    // Not tied to IsInteractable, so a control made non-interactable during a press does not stay
    // pressed.
    pressed_ = false;
}

}  // namespace engine
