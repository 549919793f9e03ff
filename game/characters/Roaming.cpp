/*
 * Picks a destination through the shared marker, then waits until the agent has nearly stopped and
 * the cool-down has run out before picking again.
 */
#include "game/characters/Roaming.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/rules/GameRules.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {}  // namespace

void Roaming::Wander() const {
    // Moves the marker that is read just below, so it has to come first.
    if (Wired(owner, wanderer, "wanderer")) wanderer->GetNewTarget();
    if (agent && Wired(owner, wanderTarget, "wanderTarget")) {
        agent->SetDestination(wanderTarget->transform().position());
    }
    coolDown = rules::retargetCoolDown;
}

void Roaming::CountDown(float dt) const {
    TickDown(coolDown, dt);
}

void Roaming::Step() const {
    // Without an agent there is no speed to judge.
    if (!agent) return;
    if (glm::length(agent->velocity()) <= rules::standingSpeed && coolDown <= 0.0f) Wander();
}

}  // namespace game
