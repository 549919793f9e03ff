/*
 * Checks when losing the window's focus pauses the game and when it must not. The fixture feeds
 * focus changes through the input, runs frames so the script can react, and reads the result from
 * the controller, the pause menu and the time scale.
 */
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "engine/prefs/SettingsStore.h"
#include "game/control/FocusPauseScript.h"
#include "game/menus/GameSettings.h"

namespace game::test {
namespace {

class FocusPause : public ControllerFixture {
protected:
    FocusPause() {
        auto& focus = gc->gameObject().AddComponent<FocusPauseScript>();
        focus.gc = gc;
        focus.player = player;
        Frame(2);
    }
    void LoseFocus() {
        input.FeedFocus(false);
        Frame();
    }
    // All three must agree: a flag without the menu, or a menu over running time, does not count
    // as paused.
    bool Paused() const {
        return gc->gamePausedNow() && pauseMenu->activeSelf() && ctx.time.timeScale == 0.0f;
    }
};

TEST_F(FocusPause, LosingTheFocusOpensThePauseMenuAndGettingItBackResumesNothing) {
    LoseFocus();
    EXPECT_TRUE(Paused());
    input.FeedFocus(true);
    Frame(30);
    EXPECT_TRUE(Paused()) << "the player decides when to go on";
    device.Press("Pause");
    Frame(2);
    EXPECT_FALSE(gc->gamePausedNow());
    LoseFocus();
    EXPECT_TRUE(Paused()) << "every loss pauses again";
}

TEST_F(FocusPause, TheSettingALearningGameAndACatchKeepTheGameAsItIs) {
    ctx.settings->SetInt(GameSettings::kPauseOnFocusLoss, 0);
    LoseFocus();
    EXPECT_FALSE(gc->gamePausedNow()) << "the setting is off";
    input.FeedFocus(true);
    // The setting goes back on so that the learning game is the only thing left to prevent the
    // next pause.
    ctx.settings->SetInt(GameSettings::kPauseOnFocusLoss, 1);
    gc->ActivateLearningGame();
    Frame();
    LoseFocus();
    EXPECT_FALSE(gc->gamePausedNow()) << "time already stands still in a learning game";
    gc->DeactivateLearningGame(nullptr);
    Frame();
    player->gameOver = true;
    LoseFocus();
    EXPECT_FALSE(gc->gamePausedNow()) << "a caught player is on the way to the game-over screen";
}

}  // namespace
}  // namespace game::test
