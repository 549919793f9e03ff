#pragma once

#include <string>

namespace game {

class PlayerScript;

/// The player's record of the last rule broken: a kind and the seconds it still counts.
class PlayerGuilt {
public:
    explicit PlayerGuilt(PlayerScript& player) : player_(player) {}

    /// Running at run speed while actually moving is a break, renewed every frame; not while
    /// a sweeper or a hugger pushes the player.
    void CountRunning();
    void Decay();
    /// Keeps the stronger record: replaces it only when `amount` is at least what is left.
    void Reset(std::string type, float amount);

private:
    PlayerScript& player_;
};

}  // namespace game
