/*
 * Takes dt off a timer still above zero, so the last step can leave it negative and still return
 * true.
 */
#include "game/world/CountDown.h"

namespace game {

bool CountDown(float& seconds, float dt) {
    if (seconds <= 0.0f) return false;
    seconds -= dt;
    return true;
}

}  // namespace game
