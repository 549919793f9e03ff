/*
 * Checks two small menu scripts against the controller, input and preferences of
 * ControllerFixture. The pause menu has to win over other requests to lock the pointer for as long
 * as it is open, and the default settings script has to open the options for one frame unless a
 * preference says they were set before.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/menus/DefaultSettingsScript.h"
#include "game/menus/PauseMenuScript.h"
#include "game/player/CursorControllerScript.h"
#include "tests/game/control/ControllerFixture.h"

namespace game::test {

using MenuHelpersTest = ControllerFixture;

TEST_F(MenuHelpersTest, TheOpenPauseMenuKeepsThePointerFree) {
    auto& cursor = ctx.world.CreateObject("Cursor").AddComponent<CursorControllerScript>();
    gc->cursorController = &cursor;
    pauseMenu->AddComponent<PauseMenuScript>().gc = gc;
    Frame();
    // The pointer starts out locked, so its release further down is the work of the pause.
    EXPECT_TRUE(input.cursorLocked());
    gc->PauseGame();
    Frame();          // the menu's script starts
    gc->LockMouse();  // the moving player's own lock
    Frame();
    EXPECT_FALSE(gc->mouseLocked);
    EXPECT_FALSE(input.cursorLocked());
    EXPECT_TRUE(input.cursorVisible());
    gc->UnpauseGame();
    Frame();
    EXPECT_TRUE(gc->mouseLocked);
    EXPECT_TRUE(input.cursorLocked());
}

TEST_F(MenuHelpersTest, DefaultsOpenTheOptionsForOneHiddenFrameOnTheFirstLaunch) {
    engine::GameObject& options = ctx.world.CreateObject("Options");
    options.SetActive(false);
    auto& canvas = ctx.world.CreateObject("Canvas").AddComponent<engine::Canvas>();
    auto& defaults = ctx.world.CreateObject("Defaults").AddComponent<DefaultSettingsScript>();
    defaults.options = &options;
    defaults.canvas = &canvas;
    // Start is called directly so that the state before the next frame can be seen: the options
    // are active while the canvas that would draw them is off. The frame after it undoes both.
    defaults.Start();
    EXPECT_TRUE(options.activeSelf());
    EXPECT_FALSE(canvas.enabled());
    Frame();
    EXPECT_FALSE(options.activeSelf());
    EXPECT_TRUE(canvas.enabled());

    // With the preference set, a second Start must leave the options closed and the canvas on.
    prefs->SetInt("OptionsSet", 1);
    defaults.Start();
    EXPECT_FALSE(options.activeSelf());
    EXPECT_TRUE(canvas.enabled());
}

}  // namespace game::test
