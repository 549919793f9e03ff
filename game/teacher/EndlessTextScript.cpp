/*
 * Adds the stored endless best as a new last line under whatever the label already says.
 */
#include "game/teacher/EndlessTextScript.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"

namespace game {

void EndlessTextScript::Inspect(engine::Inspector& in) {
    in.Field("text", text);
}

void EndlessTextScript::Start() {
    if (!text) return;
    const engine::PrefsStore* prefs = context().prefs;
    // With nothing stored under this key the label reads 0 Notebooks.
    const int best = prefs->GetInt("HighBooks", 0);
    text->text += "\nHigh Score: " + std::to_string(best) + " Notebooks";
}

}  // namespace game
