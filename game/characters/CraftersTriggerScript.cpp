#include "game/characters/CraftersTriggerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "game/Wiring.h"
#include "game/characters/CraftersScript.h"

namespace game {

void CraftersTriggerScript::Inspect(engine::Inspector& in) {
    in.Field("goTarget", goTarget);
    in.Field("fleeTarget", fleeTarget);
    in.Field("crafters", crafters);
}

void CraftersTriggerScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Send(goTarget, "goTarget", false);
}

void CraftersTriggerScript::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Send(fleeTarget, "fleeTarget", true);
}

void CraftersTriggerScript::Send(const engine::Ref<engine::GameObject>& target,
                                 std::string_view field, bool flee) {
    if (!Wired(*this, crafters, "crafters") || !Wired(*this, target, field)) return;
    crafters->GiveLocation(target->transform().position(), flee);
}

}  // namespace game
