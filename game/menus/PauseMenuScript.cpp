/*
 * Checks the game controller's mouse lock every frame rather than once, so a lock taken again
 * later is released too.
 */
#include "game/menus/PauseMenuScript.h"

#include "engine/core/Inspector.h"
#include "game/control/GameControllerScript.h"

namespace game {

void PauseMenuScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Computed("usingJoystick", [this] { return engine::FieldValue{usingJoystick()}; });
}

void PauseMenuScript::Update() {
    if (gc && gc->mouseLocked) gc->UnlockMouse();
}

}  // namespace game
