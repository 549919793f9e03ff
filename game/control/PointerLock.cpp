/*
 * Locks or frees the pointer through the cursor controller and keeps the game controller's
 * `mouseLocked` flag and reticle in step with it; both are set even when no cursor controller is
 * wired.
 */
#include "game/control/PointerLock.h"

#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CursorControllerScript.h"

namespace game {

void PointerLock::Lock() {
    if (gc_.learningActive) return;
    if (Wired(gc_, gc_.cursorController, "cursorController")) gc_.cursorController->LockCursor();
    gc_.mouseLocked = true;
    Show(gc_.reticle, true);
}

void PointerLock::Unlock() {
    if (Wired(gc_, gc_.cursorController, "cursorController")) gc_.cursorController->UnlockCursor();
    gc_.mouseLocked = false;
    Show(gc_.reticle, false);
}

}  // namespace game
