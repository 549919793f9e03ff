/*
 * The routine holds `context` by reference, so it must outlive the wait. Zero or negative
 * `seconds` finishes without waiting a frame.
 */
#include "game/player/CountDown.h"

#include "engine/core/Context.h"

namespace game {

engine::Routine CountDown(const engine::Context& context, float seconds) {
    float left = seconds;
    while (left > 0.0f) {
        co_await engine::NextFrame();
        left -= context.time.deltaTime();
    }
}

}  // namespace game
