#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

/// Calls `call(handler)` on every live interface event handler of the object. The list is
/// taken first, so a handler that adds components does not disturb the walk.
template <class Call>
void SendUiEvent(GameObject* object, Call call) {
    if (object == nullptr) return;
    std::vector<Component*> components;
    for (const auto& c : object->components()) components.push_back(c.get());
    for (Component* c : components) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<UiEventHandler*>(c)) call(*h);
    }
}

}  // namespace engine
