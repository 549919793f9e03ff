/*
 * Sets up the player's body, script and camera, and records them in the cast and the game
 * controller. The body comes first, since the script is put on it and the camera is placed from
 * it. The script comes before the camera because it fills the cast's player, which the camera's
 * script then takes. A missing controller is tolerated, and its links are then left out.
 */
#include <string_view>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Context.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/world/DoorScript.h"

namespace game {

namespace {

// The door's script sits on its trigger, where the characters' contacts arrive.
constexpr std::string_view kOfficeDoor = "Door_PrincipalsOffice_Trigger";
constexpr engine::Vec3 kFallbackPlayerStart{5.0f, tuning::player::standHeight, -3.0f};

engine::GameObject& PlayerBody(CastContext& cast) {
    // Decided before LevelOrNew, which yields a body in either case; after it, a player the map
    // placed could not be told from a new one. Only a new one is moved to the fallback start, so a
    // placed player keeps its position.
    const bool placed = cast.ctx.world.Find(characterNames::player) != nullptr ||
                        cast.map.FindObject(characterNames::player) != nullptr;
    engine::GameObject& body = cast.LevelOrNew(characterNames::player);
    if (!placed) {
        cast.ctx.log.Warning(
            "school cast: the map has no player start; the player starts in the lobby");
        body.transform().SetPosition(kFallbackPlayerStart);
    }
    body.tag = "Player";
    body.layer = tuning::layers::player;
    return body;
}

void AddPlayerScript(CastContext& cast, engine::GameObject& body) {
    auto& capsule = ComponentOn<engine::CharacterController>(body);
    capsule.radius = tuning::player::capsuleRadius;
    capsule.height = tuning::player::capsuleHeight;
    auto& player = body.AddComponent<PlayerScript>();
    player.walkSpeed = tuning::player::walkSpeed;
    player.runSpeed = tuning::player::runSpeed;
    player.slowSpeed = tuning::player::slowSpeed;
    player.maxStamina = tuning::player::maxStamina;
    player.staminaRate = tuning::player::staminaRate;
    player.cc = &capsule;
    player.blackSky = cast.assets.Material("sky_black");
    player.gc = cast.controller;
    // A level without this door leaves the script's door as it was; the rest of the player is set
    // up all the same.
    if (engine::GameObject* door = cast.Level(kOfficeDoor)) {
        player.door = &ComponentOn<DoorScript>(*door);
    }
    cast.player = &player;
    if (cast.controller != nullptr) {
        cast.controller->player = &player;
        cast.controller->playerTransform = &body;
    }
}

void AddCamera(CastContext& cast, engine::GameObject& body) {
    engine::GameObject& object = cast.ctx.world.CreateObject("Main Camera");
    object.tag = "MainCamera";
    // The offset is added along the world's axes and does not turn with the body. The camera is no
    // child of the body, so this is only its starting pose; CameraScript holds the body for what
    // follows.
    object.transform().SetPosition(body.transform().position() + tuning::player::cameraOffset);
    object.transform().SetRotation(body.transform().rotation());
    auto& view = object.AddComponent<engine::Camera>();
    object.AddComponent<engine::AudioListener>();
    auto& follow = object.AddComponent<CameraScript>();
    follow.player = &body;
    follow.ps = cast.player;
    follow.initVelocity = tuning::camera::jumpVelocity;
    follow.gravity = tuning::camera::gravity;
    // The cast keeps the camera's script, while the controller is given the Camera component and
    // the object carrying both.
    cast.camera = &follow;
    if (cast.controller != nullptr) {
        cast.controller->camera = &view;
        cast.controller->cameraTransform = &object;
    }
}

}  // namespace

void CastPlayer(CastContext& cast) {
    engine::GameObject& body = PlayerBody(cast);
    AddPlayerScript(cast, body);
    AddCamera(cast, body);
}

}  // namespace game
