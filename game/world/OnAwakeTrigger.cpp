/*
 * Passes the engine's enable callback on to an event, so listeners need no component of their own.
 */
#include "game/world/OnAwakeTrigger.h"

#include "engine/core/Inspector.h"

namespace game {

void OnAwakeTrigger::Inspect(engine::Inspector& in) {
    in.Field("OnEnableEvent", OnEnableEvent);
}

void OnAwakeTrigger::OnEnable() {
    OnEnableEvent.Invoke();
}

}  // namespace game
