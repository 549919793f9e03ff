/*
 * Hands this screen's buttons to the shared UIController whenever the screen is enabled, and swaps
 * the screen for the previous one on "Cancel".
 */
#include "game/menus/MenuController.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "game/menus/UIController.h"

namespace game {

void MenuController::Inspect(engine::Inspector& in) {
    in.Field("uc", uc);
    in.Field("firstButton", firstButton);
    in.Field("dummyButtonPC", dummyButtonPC);
    in.Field("dummyButtonElse", dummyButtonElse);
    in.Field("back", back);
}

void MenuController::OnEnable() {
    if (!uc) return;
    uc->firstButton = firstButton;
    uc->dummyButtonPC = dummyButtonPC;
    uc->dummyButtonElse = dummyButtonElse;
    // Comes last, so the switch happens with this screen's three buttons already in place.
    uc->SwitchMenu();
}

void MenuController::Update() {
    if (!back || !context().input->GetButtonDown("Cancel")) return;
    back->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace game
