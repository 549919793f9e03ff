/*
 * Counts a caller's timer down: 0.01 less 0.02 leaves -0.01 and still returns true.
 */
#include "game/TickDown.h"

namespace game {

bool TickDown(float& seconds, float dt) {
    if (seconds <= 0.0f) return false;
    seconds -= dt;
    return true;
}

}  // namespace game
