#include "game/teacher/ObrikScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

void ObrikScript::Inspect(engine::Inspector& in) {
    in.Field("obrikAnger", obrikAnger);
    in.Field("obrikWait", obrikWait);
    in.Field("obrikSpeedScale", obrikSpeedScale);
    in.Field("endless", endless);
    in.Field("currentPriority", currentPriority);
    in.Field("antiHearing", antiHearing);
    in.Operation("Hear", this, &ObrikScript::Hear);
}

void ObrikScript::Hear(engine::Vec3 soundLocation, float priority) {
    if (antiHearing || priority < currentPriority) return;
    if (auto* agent = gameObject().GetComponent<engine::NavMeshAgent>()) {
        agent->SetDestination(soundLocation);
    }
    currentPriority = priority;
}

}  // namespace game
