/*
 * Spends or regains one frame's stamina, then shows it on the bar as a percentage of the maximum.
 */
#include "game/player/PlayerStamina.h"

#include "engine/core/Context.h"
#include "game/Wiring.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {
constexpr float kExhaustionPenalty = -5.0f;
constexpr float kFullBar = 100.0f;
}  // namespace

void PlayerStamina::Check() {
    float& stamina = player_.stamina;
    const float step = player_.staminaRate * player_.context().time.deltaTime();
    if (player_.CapsuleMoving()) {
        if (player_.RunHeld() && stamina > 0.0f) stamina -= step;
        // Running out drops straight to -5: 0.1 less a step of 0.3 gives -0.2, which becomes -5.
        // Moving again before 0 is regained, even at a walk, drops it back to -5.
        if (stamina < 0.0f && stamina > kExhaustionPenalty) stamina = kExhaustionPenalty;
    } else if (stamina < player_.maxStamina) {
        // Walking neither drains nor regains; the last step may overshoot the maximum.
        stamina += step;
    }
    if (Wired(player_, player_.staminaBar, "staminaBar") && player_.maxStamina > 0.0f) {
        player_.staminaBar->SetValue(stamina / player_.maxStamina * kFullBar);
    }
}

}  // namespace game
