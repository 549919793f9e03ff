/*
 * Moves the selection, storing the new object before the deselect and select events go out, so
 * handlers of both already see it in selected().
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDispatch.h"

namespace engine {

void EventSystem::SetSelected(GameObject* object) {
    if (selecting_ || selected_.get() == object) return;
    selecting_ = true;
    GameObject* old = selected_.get();
    selected_ = object;
    SendUiEvent(old, [](UiEventHandler& h) { h.OnDeselect(); });
    SendUiEvent(object, [](UiEventHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

}  // namespace engine
