/*
 * Lets the character roam by passing its own references and cool-down to the shared Roaming
 * helper, which frame updates count down and physics steps move.
 */
#include "game/characters/ReduzuScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/Roaming.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

void ReduzuScript::Inspect(engine::Inspector& in) {
    in.Field("audioDevice", audioDevice);
    in.Field("aud_Tie", aud_Tie);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("coolDown", coolDown);
    in.Field("agent", agent);
    in.Operation("Wander", this, &ReduzuScript::Wander);
}

void ReduzuScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    Wander();
}

void ReduzuScript::Update() {
    Roam().CountDown(context().time.deltaTime());
}

void ReduzuScript::FixedUpdate() {
    Roam().Step();
}

void ReduzuScript::Wander() {
    Roam().Wander();
}

// Built anew for each call. It holds references to this object's fields, so changes to `coolDown`
// last after the temporary is gone, and it must not outlive the component.
Roaming ReduzuScript::Roam() {
    return Roaming{*this, wanderer, wanderTarget, agent, coolDown};
}

}  // namespace game
