/*
 * Keeps a toggle and one stored switch in step through shown_, the value they last agreed on.
 * Start loads it, or disables the component when the key has no switch value. Update looks for a
 * flip of the toggle first and reads the store only when there was none.
 */
#include "game/menus/SettingSwitch.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/ui/Toggle.h"
#include "game/Wiring.h"
#include "game/menus/GameSettings.h"

namespace game {

void SettingSwitch::Inspect(engine::Inspector& in) {
    in.Field("toggle", toggle);
    in.Field("key", key);
}

void SettingSwitch::Start() {
    const auto stored = GameSettings(*context().settings).Switch(key);
    if (!stored) {
        context().log.Error("SettingSwitch on " + gameObject().name + ": no switch setting \"" +
                            key + "\"");
        SetEnabled(false);
        return;
    }
    shown_ = *stored;
    if (Wired(*this, toggle, "toggle")) toggle->SetIsOnWithoutNotify(shown_);
}

void SettingSwitch::Update() {
    if (!toggle) return;
    engine::SettingsStore& store = *context().settings;
    if (toggle->isOn() != shown_) {
        shown_ = toggle->isOn();
        GameSettings::StoreSwitch(store, key, shown_);
        return;
    }
    // A key that yields no value falls back to shown_, which leaves the toggle alone.
    const bool stored = GameSettings(store).Switch(key).value_or(shown_);
    if (stored == shown_) return;
    shown_ = stored;
    toggle->SetIsOnWithoutNotify(shown_);
}

}  // namespace game
