#include "game/world/BusScript.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"

namespace game {

void BusScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
}

void BusScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !Wired(*this, gc, "gc")) return;
    // A won game is shown before the application ends, rather than ending it on the spot.
    if (gc->endingActivated) context().scenes.LoadScene(std::string(kWinningScene));
}

}  // namespace game
