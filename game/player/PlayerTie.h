#pragma once

#include "engine/core/Routine.h"

namespace game {

class PlayerScript;

/// Reduzu's rope: the player stands tied for 15 s and cannot be tied again for 30 s from
/// the moment of tying. Turning still works.
class PlayerTie {
public:
    explicit PlayerTie(PlayerScript& player) : player_(player) {}

    /// Ties the player unless the cooldown still runs, with Reduzu's sound.
    void TouchedByReduzu();
    void Tie();
    /// Every frame; rests at 0.
    void CountDownCooldown();

private:
    static engine::Routine Untie(PlayerScript& player);

    PlayerScript& player_;
};

}  // namespace game
