/*
 * Ties the player by zeroing both speeds and showing the rope, and starts a coroutine that undoes
 * this later. A touch has to pass the cooldown check first, while a direct call to Tie skips it.
 */
#include "game/player/PlayerTie.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/characters/ReduzuScript.h"
#include "game/player/CountDown.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {

constexpr float kTieCooldown = 30.0f;
constexpr float kTieSeconds = 15.0f;

}  // namespace

void PlayerTie::TouchedByReduzu() {
    if (player_.tieCooldown > 0.0f) return;
    Tie();
    if (!Wired(player_, player_.redUzuScript, "redUzuScript")) return;
    const ReduzuScript& reduzu = *player_.redUzuScript;
    if (reduzu.audioDevice) reduzu.audioDevice->PlayOneShot(reduzu.aud_Tie);
}

void PlayerTie::Tie() {
    player_.tieCooldown = kTieCooldown;
    Show(player_.ropeTie, true);
    player_.walkSpeed = 0.0f;
    player_.runSpeed = 0.0f;
    player_.StartCoroutine(Untie(player_));
}

void PlayerTie::CountDownCooldown() {
    if (player_.tieCooldown > 0.0f) player_.tieCooldown -= player_.context().time.deltaTime();
    if (player_.tieCooldown <= 0.0f) player_.tieCooldown = 0.0f;
}

// Takes the player rather than the helper, so nothing in the wait refers to the PlayerTie object.
engine::Routine PlayerTie::Untie(PlayerScript& player) {
    co_await CountDown(player.context(), kTieSeconds);
    Show(player.ropeTie, false);
    // The fixed rule speeds return, not those held before the tie.
    player.walkSpeed = rules::restoredWalkSpeed;
    player.runSpeed = rules::restoredRunSpeed;
}

}  // namespace game
