#pragma once

namespace engine {
class Input;
}  // namespace engine

namespace game {

class GameControllerScript;

/// The pause menu's state: time stands still while `gamePaused` is set, Y leaves the game and
/// N resumes it; once the menu closes time runs again.
class PauseState {
public:
    explicit PauseState(GameControllerScript& gc) : gc_(gc) {}

    /// Does nothing while learning.
    void Pause();
    void Unpause();
    void ExitGame();
    /// The "Pause" button and the Y and N keys, then time set running again unless paused;
    /// `input` may be null (no device), which leaves only the time.
    void HandleKeys(const engine::Input& input);

private:
    GameControllerScript& gc_;
};

}  // namespace game
