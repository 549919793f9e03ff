#pragma once

namespace game {

class PlayerScript;

/// The player's stamina: running while moving drains it, standing still regains it, and
/// running out costs a penalty that must be regained before running again.
class PlayerStamina {
public:
    explicit PlayerStamina(PlayerScript& player) : player_(player) {}

    /// After the move of the frame; also sets the HUD's bar.
    void Check();

private:
    PlayerScript& player_;
};

}  // namespace game
