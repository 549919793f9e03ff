/*
 * Polls the input once per frame; a press loads "MainMenu", and a frame without one changes
 * nothing.
 */
#include "game/menus/WarningScreenScript.h"

#include "engine/core/Context.h"
#include "engine/input/Input.h"

namespace game {

void WarningScreenScript::Inspect(engine::Inspector& /*in*/) {}

void WarningScreenScript::Update() {
    engine::Input* input = context().input;
    if (input->anyKeyDown()) context().scenes.LoadScene("MainMenu");
}

}  // namespace game
