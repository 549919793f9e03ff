/*
 * StartGame records the mode before it asks for the school scene, so the choice is already stored
 * when that scene loads. Without a preferences store the scene is still requested.
 */
#include "game/menus/StartButton.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"

namespace game {

void StartButton::Inspect(engine::Inspector& in) {
    in.Field("currentMode", currentMode);
    in.Operation("StartGame", this, &StartButton::StartGame);
}

void StartButton::StartGame() {
    if (engine::PrefsStore* prefs = context().prefs) {
        prefs->SetString("CurrentMode", currentMode == Mode::Endless ? "endless" : "story");
    }
    context().scenes.LoadSceneAsync("School");
}

}  // namespace game
