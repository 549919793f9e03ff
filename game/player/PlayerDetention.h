#pragma once

#include "engine/core/Routine.h"

namespace game {

class PlayerScript;

/// Detention: the player is held on the spot in front of the office for 0.1 s while the
/// office door locks, longer each time up to the fifth.
class PlayerDetention {
public:
    explicit PlayerDetention(PlayerScript& player) : player_(player) {}

    void Send();
    /// After every component's frame, while the player is being sent.
    void Hold();

private:
    static engine::Routine Unstick(PlayerScript& player);

    PlayerScript& player_;
};

}  // namespace game
