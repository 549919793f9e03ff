/*
 * Polls the "Use Item" button every frame and passes a press to the game controller unless a
 * learning game is running.
 */
#include "game/control/UseItemButton.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"

namespace game {

void UseItemButton::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
}

void UseItemButton::Update() {
    const engine::Input* input = context().input;
    if (!input->GetButtonDown("Use Item")) return;
    // The wiring test comes first, since the second half dereferences `gc`.
    if (!Wired(*this, gc, "gc") || gc->learningActiveNow()) return;
    gc->UseItem();
}

}  // namespace game
