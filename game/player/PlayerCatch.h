#pragma once

#include "engine/core/Routine.h"

namespace game {

class PlayerScript;

/// Being caught: by the running teacher while it chases the player, or by the principal,
/// unless the controller's debug flag is on. The controller does the rest once `gameOver`
/// is set.
class PlayerCatch {
public:
    explicit PlayerCatch(PlayerScript& player) : player_(player) {}

    void TouchedByRunningTeacher();
    void TouchedByPrincipal();
    void GetCaught();
    /// Hides the HUD at once and then at the end of every frame while the game is over.
    static engine::Routine KeepTheHudOff(PlayerScript& player);

private:
    bool Debugging() const;

    PlayerScript& player_;
};

}  // namespace game
