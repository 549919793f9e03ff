/*
 * Finds the Button on its own object at start and has each click show `screen`.
 */
#include "game/menus/BasicButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/ui/Button.h"
#include "game/Switches.h"

namespace game {

void BasicButtonScript::Inspect(engine::Inspector& in) {
    in.Field("button", button);
    in.Field("screen", screen);
    in.Operation("OpenScreen", this, &BasicButtonScript::OpenScreen);
}

void BasicButtonScript::Start() {
    // Replaces whatever the field held before; with no Button on the object, no click is listened
    // for.
    button.Reset(gameObject().GetComponent<engine::Button>());
    if (button) button->onClick.AddListener(*this, &BasicButtonScript::OpenScreen);
}

void BasicButtonScript::OpenScreen() {
    Show(screen, true);
}

}  // namespace game
