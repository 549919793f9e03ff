/*
 * Moves the game between running and paused, changing the time scale, `gamePaused`, the menu, the
 * touch controls and the pointer together. HandleKeys drives both directions and ends by
 * correcting the time scale if the game is not paused.
 */
#include "game/control/PauseState.h"

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "game/Switches.h"
#include "game/control/GameControllerScript.h"
#include "game/control/PointerLock.h"

namespace game {

void PauseState::Pause() {
    // Learning already holds time and frees the pointer, and a later Unpause would undo both while
    // it is still open.
    if (gc_.learningActive) return;
    Show(gc_.Mobile, false);
    PointerLock(gc_).Unlock();
    gc_.SetTimeScale(0.0f);
    gc_.gamePaused = true;
    Show(gc_.pauseMenu, true);
}

void PauseState::Unpause() {
    gc_.SetTimeScale(1.0f);
    gc_.gamePaused = false;
    Show(gc_.Mobile, true);
    Show(gc_.pauseMenu, false);
    PointerLock(gc_).Lock();
}

void PauseState::ExitGame() {
    gc_.context().scenes.LoadScene("MainMenu");
}

void PauseState::HandleKeys(const engine::Input& input) {
    // Handled before the letters, so a frame that closes the menu here ignores Y and N.
    if (input.GetButtonDown("Pause")) {
        if (gc_.gamePaused) {
            Unpause();
        } else {
            Pause();
        }
    }
    // Y wins over N in the same frame.
    if (gc_.gamePaused && input.GetTypedKeyDown(engine::Key::Y)) {
        ExitGame();
    } else if (gc_.gamePaused && input.GetTypedKeyDown(engine::Key::N)) {
        Unpause();
    }
    // This is also what restores time after a learning game closes.
    if (!gc_.gamePaused && gc_.TimeScale() != 1.0f) gc_.SetTimeScale(1.0f);
}

}  // namespace game
