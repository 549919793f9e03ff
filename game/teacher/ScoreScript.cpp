/*
 * At Start, writes the stored notebook count into the score text if the stored mode is "endless";
 * 7 books give "Score:" with "7 Notebooks" on the next line, and a missing count reads as 0.
 */
#include "game/teacher/ScoreScript.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"

namespace game {

void ScoreScript::Inspect(engine::Inspector& in) {
    in.Field("scoreText", scoreText);
    in.Field("text", text);
}

void ScoreScript::Start() {
    const engine::PrefsStore* prefs = context().prefs;
    if (prefs->GetString("CurrentMode", "") != "endless") return;
    if (scoreText) scoreText->SetActive(true);
    if (text) {
        text->text = "Score:\n" + std::to_string(prefs->GetInt("CurrentBooks", 0)) + " Notebooks";
    }
}

}  // namespace game
