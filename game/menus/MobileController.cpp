/*
 * Follows the touch mode of InputTypeManager, with a flag remembering which side was last applied.
 */
#include "game/menus/MobileController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "game/Switches.h"
#include "game/menus/InputTypeManager.h"

namespace game {

void MobileController::Inspect(engine::Inspector& in) {
    in.Field("simpleControls", simpleControls);
    in.Field("proControls", proControls);
    in.Field("active", active);
}

void MobileController::Start() {
    gameObject().SetActive(false);
}

void MobileController::Update() {
    const bool touch = InputTypeManager::UsingTouch(context());
    // Acts only when the mode changes, so a full set shown elsewhere is left alone while touch
    // lasts.
    if (touch && !active) {
        Show(simpleControls, true);
        active = true;
    } else if (!touch && active) {
        Show(proControls, false);
        Show(simpleControls, false);
        active = false;
    }
}

}  // namespace game
