/*
 * Handles the player's arrival at an exit during the finale: the controller is told first, then
 * the gate drops, then the noise goes out from this trigger's position.
 */
#include "game/world/NearExitTriggerScript.h"
#include "game/rules/GameRules.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "game/control/GameControllerScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TellTeacher.h"
#include "game/world/EntranceScript.h"

namespace game {

namespace {
constexpr int kExitsToEscape = 3;
}  // namespace

void NearExitTriggerScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("es", es);
}

void NearExitTriggerScript::OnTriggerEnter(engine::Collider& other) {
    // A count of 2 still passes and 3 does not, so the third exit is the last one handled.
    if (!gc || !gc->finaleMode || gc->exitsReached >= kExitsToEscape) return;
    if (!other.gameObject().CompareTag("Player")) return;
    gc->ExitReached();
    // Without a gate the exit still counts and still makes its noise.
    if (es) es->Lower();
    TellTeacher(gc->obrikScrpt, transform().position(), rules::exitNoise);
}

}  // namespace game
