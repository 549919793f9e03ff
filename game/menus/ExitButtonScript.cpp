/*
 * Offers ExitGame to the inspector as a named operation, which asks the scenes to quit.
 */
#include "game/menus/ExitButtonScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"

namespace game {

void ExitButtonScript::Inspect(engine::Inspector& in) {
    in.Operation("ExitGame", this, &ExitButtonScript::ExitGame);
}

void ExitButtonScript::ExitGame() {
    context().scenes.Quit();
}

}  // namespace game
