#pragma once

namespace game {

class GameControllerScript;

/// The second after the player is caught: time stops, the view closes in with a buzz, the
/// endless scores are stored and the scene "GameOver" loads. Runs on real time, since it
/// holds the time scale at 0 itself.
class GameOverCountdown {
public:
    explicit GameOverCountdown(GameControllerScript& gc) : gc_(gc) {}

    /// Every frame while the player's `gameOver` is set.
    void Step();

private:
    void ShowNewHighScore(int highBooks);
    void StoreScores(int highBooks);

    GameControllerScript& gc_;
};

}  // namespace game
