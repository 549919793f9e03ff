/*
 * Assembles a walking player out of a body with a capsule and a mover, and a separate camera that
 * follows it. The body comes first, because the mover is given its capsule and the camera is given
 * the body to follow.
 */
#include "content/scenes/SimplePlayer.h"

#include "content/Tuning.h"
#include "content/scenes/SchoolProps.h"
#include "content/scenes/SmallRoom.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/player/CameraScript_Simple.h"
#include "game/player/PlayerMovement.h"

namespace game {

engine::GameObject& MakeSimplePlayer(engine::Context& ctx, engine::Vec3 position, float yaw) {
    engine::GameObject& body = MakePlaced(ctx, "Player", position, yaw);
    body.tag = "Player";
    body.layer = tuning::layers::player;
    auto& capsule = body.AddComponent<engine::CharacterController>();
    capsule.radius = tuning::player::capsuleRadius;
    capsule.height = tuning::player::capsuleHeight;
    auto& mover = body.AddComponent<PlayerMovement>();
    mover.cc = &capsule;
    mover.walkSpeed = tuning::testRoomMovement::walkSpeed;
    mover.runSpeed = tuning::testRoomMovement::runSpeed;
    mover.staminaMax = tuning::testRoomMovement::staminaMax;
    mover.staminaDrop = tuning::testRoomMovement::staminaDrop;
    mover.staminaRise = tuning::testRoomMovement::staminaRise;

    // The offset is added along the world's axes and is not turned by yaw. The camera is not
    // parented to the body here, so it relies on its follow script to keep up.
    engine::GameObject& camera = MakeViewCamera(ctx, position + tuning::player::cameraOffset, yaw);
    auto& follow = camera.AddComponent<CameraScript_Simple>();
    follow.player = &body;
    follow.lookBehind = tuning::camera::simpleLookBehind;
    return body;
}

}  // namespace game
