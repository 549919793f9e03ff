/*
 * Adds the ambient blend, focus pause and comfort settings scripts to the controller's object. It
 * copies the controller, player and camera from the cast as they stand, so it must run after they
 * are set; without a controller object it adds nothing.
 */
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/control/AmbientBlendScript.h"
#include "game/control/ComfortSettingsScript.h"
#include "game/control/FocusPauseScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastComfort(CastContext& cast) {
    if (cast.controllerObject == nullptr) return;
    engine::GameObject& host = *cast.controllerObject;
    host.AddComponent<AmbientBlendScript>();
    auto& focus = host.AddComponent<FocusPauseScript>();
    focus.gc = cast.controller;
    focus.player = cast.player;
    auto& comfort = host.AddComponent<ComfortSettingsScript>();
    if (cast.camera != nullptr)
        comfort.camera = cast.camera->gameObject().GetComponent<engine::Camera>();
}

}  // namespace game
