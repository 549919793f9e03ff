/*
 * Turns a pointer click, a submit or the inspector's Press into one onClick call, dropped while
 * the button is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Inspector.h"

namespace engine {

void Button::Inspect(Inspector& in) {
    InspectSelectable(in);
    in.Field("onClick", onClick);
    in.Operation("Press", this, &Button::Press);
}

void Button::OnPointerClick(Vec2 /*position*/) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
