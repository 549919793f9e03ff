/*
 * Writes an upside-down pose into the player and its camera script in two independent steps, so a
 * missing player still leaves the camera hung and a missing camera still leaves the player
 * flipped.
 */
#include "game/control/CeilingFlip.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {
constexpr float kHalfTurn = 180.0f;
}  // namespace

void CeilingFlip::Flip() {
    FlipPlayer();
    HangCamera();
}

void CeilingFlip::FlipPlayer() {
    if (!Wired(gc_, gc_.player, "player")) return;
    PlayerScript& player = *gc_.player;
    player.height = rules::flippedPlayerHeight;
    player.fliparoo = kHalfTurn;
    player.flipaturn = -1.0f;
    // The standing capsule would reach from 2 to the ceiling and strike every lintel.
    if (player.cc) player.cc->height = rules::flippedCapsuleHeight;
}

void CeilingFlip::HangCamera() {
    if (!Wired(gc_, gc_.camera, "camera")) return;
    if (auto* view = gc_.camera->gameObject().GetComponent<CameraScript>()) {
        // Replaces the whole offset, x and z included; the minus sign turns the drop into a shift
        // down.
        view->offset = {0.0f, -rules::flippedCameraDrop, 0.0f};
    }
}

}  // namespace game
