/*
 * Checks each frame for a lost window focus and asks the controller to pause, unless one of the
 * conditions in the way holds.
 */
#include "game/control/FocusPauseScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/menus/GameSettings.h"
#include "game/player/PlayerScript.h"

namespace game {

void FocusPauseScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("player", player);
}

void FocusPauseScript::Update() {
    if (!context().input->focusLost()) return;
    if (!GameSettings(*context().settings).pauseOnFocusLoss()) return;
    if (!Wired(*this, gc, "gc") || gc->gamePausedNow()) return;
    // Only a player known to be caught blocks the pause; a missing player reference does not.
    if (const PlayerScript* p = player.get(); p != nullptr && p->gameOver) return;
    gc->PauseGame();
}

}  // namespace game
