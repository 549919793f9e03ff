/*
 * Switches the pointer between two states, locked and hidden or free and visible, setting both
 * properties together so that they do not drift apart. Both switches are also registered as
 * operations, and destroying the component ends in the free state.
 */
#include "game/player/CursorControllerScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"

namespace game {

void CursorControllerScript::Inspect(engine::Inspector& in) {
    in.Operation("LockCursor", this, &CursorControllerScript::LockCursor);
    in.Operation("UnlockCursor", this, &CursorControllerScript::UnlockCursor);
}

void CursorControllerScript::OnDestroy() {
    UnlockCursor();
}

void CursorControllerScript::LockCursor() {
    engine::Input* input = context().input;
    input->SetCursorLocked(true);
    input->SetCursorVisible(false);
}

void CursorControllerScript::UnlockCursor() {
    engine::Input* input = context().input;
    input->SetCursorLocked(false);
    input->SetCursorVisible(true);
}

}  // namespace game
