#pragma once

#include "engine/core/Math.h"

namespace game {

class GameControllerScript;

/// The motions the ending switches on and off by the controller's flags, carried out every
/// frame: turning the player towards a look, walking the player and the teacher figure, and
/// pinning the player to the ending's spot.
class EndingMotions {
public:
    explicit EndingMotions(GameControllerScript& gc) : gc_(gc) {}

    void Step();

private:
    /// Blends the player's rotation towards `euler` [degrees], with the optional spin.
    void TurnPlayerTowards(engine::Vec3 euler);

    GameControllerScript& gc_;
};

}  // namespace game
