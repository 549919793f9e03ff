#pragma once

namespace game {

class GameControllerScript;

/// The notebook and schoolwork counters on the HUD; in a story game the seventh of each
/// moves the game into its next phase.
class ProgressCounters {
public:
    explicit ProgressCounters(GameControllerScript& gc) : gc_(gc) {}

    /// Starts the chase at exactly seven notebooks in story mode.
    void ShowNotebooks();
    /// Starts the finale at exactly seven schoolworks in story mode.
    void ShowSchoolWorks();
    void CountNotebook();
    void CountSchoolWork();

private:
    GameControllerScript& gc_;
};

}  // namespace game
