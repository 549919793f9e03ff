/*
 * Finds the Button on its own object at start and has each click hide `screen`.
 */
#include "game/menus/BackButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/Button.h"
#include "game/Switches.h"

namespace game {

void BackButtonScript::Inspect(engine::Inspector& in) {
    in.Field("button", button);
    in.Field("screen", screen);
    in.Operation("CloseScreen", this, &BackButtonScript::CloseScreen);
}

void BackButtonScript::Start() {
    // Replaces whatever the field held before; with no Button on the object, no click is listened
    // for.
    button.Reset(gameObject().GetComponent<engine::Button>());
    if (button) button->onClick.AddListener(*this, &BackButtonScript::CloseScreen);
}

void BackButtonScript::CloseScreen() {
    Show(screen, false);
}

}  // namespace game
