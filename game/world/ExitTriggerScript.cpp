/*
 * Starts the controller's ending when the player enters with at least rules::storyNotebooks
 * notebooks; an entry with fewer does nothing and can be repeated.
 */
#include "game/world/ExitTriggerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"

namespace game {

void ExitTriggerScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
}

void ExitTriggerScript::OnTriggerEnter(engine::Collider& other) {
    // The tag is tested first, so other colliders never reach the check of gc.
    if (!other.gameObject().CompareTag("Player") || !Wired(*this, gc, "gc")) return;
    // The ending's routine runs here, on the trigger.
    if (gc->notebooks >= rules::storyNotebooks) StartCoroutine(gc->Ending());
}

}  // namespace game
