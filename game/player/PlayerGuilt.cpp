/*
 * Keeps a single record in `guilt` and `guiltType` on the player, which running, decay and
 * reported offences all share.
 */
#include "game/player/PlayerGuilt.h"

#include <utility>

#include "engine/core/Context.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {
constexpr float kRunningGuilt = 0.1f;
}  // namespace

void PlayerGuilt::CountRunning() {
    // The limit keeps running from replacing a record with more than 0.1 s left.
    if (player_.CapsuleMoving() && !player_.hugging && !player_.sweeping &&
        player_.guilt <= kRunningGuilt) {
        player_.guilt = kRunningGuilt;
        player_.guiltType = "running";
    }
}

// `guilt` may end slightly below zero, and `guiltType` keeps its last text.
void PlayerGuilt::Decay() {
    if (player_.guilt > 0.0f) player_.guilt -= player_.context().time.deltaTime();
}

void PlayerGuilt::Reset(std::string type, float amount) {
    if (amount < player_.guilt) return;
    player_.guilt = amount;
    player_.guiltType = std::move(type);
}

}  // namespace game
