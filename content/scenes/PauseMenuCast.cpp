/*
 * Builds the pause menu on a canvas of its own, with a panel, a title and two buttons, and leaves
 * it hidden in the controller's hands. The buttons call the controller's own methods for going on
 * and leaving. The cast's controller must be set before this runs, as it is used without a check.
 */
#include <string>

#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiKit.h"
#include "game/control/GameControllerScript.h"
#include "game/menus/PauseMenuScript.h"

namespace game {

namespace {

using engine::kCentre;
constexpr engine::Vec2 kButtonSize{360.0f, 60.0f};
// Over the HUD and the rope screen.
constexpr int kPauseSortingOrder = 10;

// Only `y` sets one button apart from the other. At 10 and -70 the centres are 80 apart, and with
// a height of 60 that leaves a gap of 20.
engine::Button& PauseButton(CastContext& cast, engine::GameObject& menu, const std::string& name,
                            float y, const std::string& words) {
    const engine::ButtonLook look{.face = cast.assets.Sprite("ui_button_normal"),
                                  .label = {.fontSize = 24}};
    return engine::MakeButton(cast.ctx, menu, name, {kCentre, {0.0f, y}, kButtonSize}, words, look);
}

}  // namespace

void CastPauseMenu(CastContext& cast) {
    engine::GameObject& menu = engine::MakeCanvas(cast.ctx, "PauseMenu", kPauseSortingOrder);
    menu.AddComponent<PauseMenuScript>().gc = cast.controller;
    engine::MakePicture(cast.ctx, menu, "Panel", {kCentre, {0.0f, 0.0f}, {520.0f, 360.0f}},
                        cast.assets.Texture("ui_panel"));
    engine::MakeLabel(cast.ctx, menu, "Title", {kCentre, {0.0f, 110.0f}, {480.0f, 70.0f}}, "Paused",
                      {.fontSize = 48});
    PauseButton(cast, menu, "Resume", 10.0f, "Resume (N)")
        .onClick.AddListener(*cast.controller, &GameControllerScript::UnpauseGame);
    PauseButton(cast, menu, "QuitToMenu", -70.0f, "Quit to menu (Y)")
        .onClick.AddListener(*cast.controller, &GameControllerScript::ExitGame);
    menu.SetActive(false);
    cast.controller->pauseMenu = &menu;
}

}  // namespace game
