#include "game/player/PlayerDetention.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/Wiring.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/player/CountDown.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/world/DoorScript.h"

namespace game {

namespace {

constexpr float kUnstickSeconds = 0.1f;
constexpr float kMagicCooldownMargin = 15.0f;
/// The last entry of `lockTime`, kept for every detention after the fifth.
constexpr int kMaxDetentions = 4;

}  // namespace

void PlayerDetention::Send() {
    player_.teleportingToDet = true;
    const int index = std::clamp(player_.detentions, 0, kMaxDetentions);
    const bool door = Wired(player_, player_.door, "door");
    if (door) {
        player_.door->LockDoor(
            static_cast<float>(player_.lockTime[static_cast<std::size_t>(index)]));
    }
    player_.detentions = std::min(index + 1, kMaxDetentions);
    player_.StartCoroutine(Unstick(player_));
    // The magic student waits until the door opens again before it sends the player back.
    if (Wired(player_, player_.msh, "msh") && door) {
        player_.msh->magicCooldown = player_.door->lockTime + kMagicCooldownMargin;
    }
}

void PlayerDetention::Hold() {
    if (player_.teleportingToDet) player_.transform().SetPosition(rules::detentionSpot);
}

engine::Routine PlayerDetention::Unstick(PlayerScript& player) {
    co_await CountDown(player.context(), kUnstickSeconds);
    player.teleportingToDet = false;
}

}  // namespace game
