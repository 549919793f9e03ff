#include "game/characters/PrincipalScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace game {

void PrincipalScript::Inspect(engine::Inspector& in) {
    in.Field("agent", agent);
}

void PrincipalScript::Awake() {
    if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
}

}  // namespace game
