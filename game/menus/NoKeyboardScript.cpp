/*
 * Switches the keyboard type to None before the inherited start runs.
 */
#include "game/menus/NoKeyboardScript.h"

namespace game {

void NoKeyboardScript::Start() {
    keyboardType = KeyboardType::None;
    engine::InputField::Start();
}

}  // namespace game
