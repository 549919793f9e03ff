/*
 * Checks at scene start whether the preferences hold "OptionsSet"; without it, the options object
 * is switched on and a coroutine switches it off at the end of the frame.
 */
#include "game/menus/DefaultSettingsScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"

namespace game {

void DefaultSettingsScript::Inspect(engine::Inspector& in) {
    in.Field("options", options);
    in.Field("canvas", canvas);
}

void DefaultSettingsScript::Start() {
    const engine::PrefsStore* prefs = context().prefs;
    // The key is only read here, so Start repeats the opening for as long as it is absent.
    if (prefs->HasKey("OptionsSet")) return;
    if (options) options->SetActive(true);
    if (canvas) canvas->SetEnabled(false);
    StartCoroutine(CloseAfterThisFrame());
}

engine::Routine DefaultSettingsScript::CloseAfterThisFrame() {
    co_await engine::WaitForEndOfFrame();
    if (canvas) canvas->SetEnabled(true);
    if (options) options->SetActive(false);
}

}  // namespace game
