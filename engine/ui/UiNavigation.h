#pragma once

#include "engine/ui/MoveDirection.h"

namespace engine {

class GameObject;
class Selectable;
class UiLayout;

/// Whether keyboard or gamepad navigation may land on this control now: shown, enabled,
/// interactable and navigable.
bool Navigable(const Selectable& selectable);

/// The navigable control nearest to `from` in `direction`, by the centres of their
/// rectangles on screen: straight ahead wins over off to the side, near over far. Null when
/// nothing lies that way.
Selectable* FindSelectableInDirection(const UiLayout& layout, const GameObject& from,
                                      MoveDirection direction);

/// The navigable control after (or before) `from` in drawing order, wrapping around; with
/// `from` null or not navigable, the first (or last) one.
Selectable* FindSelectableInOrder(const UiLayout& layout, const GameObject* from, bool backwards);

}  // namespace engine
