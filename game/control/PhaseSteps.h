#pragma once

namespace game {

class GameControllerScript;

/// The steps that move a game from phase to phase: the hunt, the chase with the finale flag
/// that follows it, the finale with its flashing light, and the exits of the escape.
class PhaseSteps {
public:
    explicit PhaseSteps(GameControllerScript& gc) : gc_(gc) {}

    /// Starts the hunt; its callers test `spoopMode` first.
    void StartHunt();
    void StartChase();
    void SetFinaleFlag();
    void StartFinale();
    /// One flash of the finale's light, then the next in 0.3 s until the ending begins.
    void Flash();
    void CountExit();
    /// Adds `value` to the hearing teacher's anger, starting the hunt if need be.
    void Anger(float value);

private:
    void LowerEntrances();
    void WakePrincipalForFinale();

    GameControllerScript& gc_;
};

}  // namespace game
