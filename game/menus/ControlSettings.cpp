/*
 * Reads the player's control settings from the store and hands them to the input. Single values
 * are read afresh on each call, with their defaults and limits applied, and nothing is cached
 * here. Bindings are kept only where they differ from the game's own, and a change in the store
 * reaches the input only through Apply.
 */
#include "game/menus/ControlSettings.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/SettingsStore.h"

namespace game {

bool ControlSettings::runToggle() const {
    return store_.GetFlag(kRunToggle, false);
}

bool ControlSettings::lookBehindToggle() const {
    return store_.GetFlag(kLookBehindToggle, false);
}

float ControlSettings::stickSensitivity() const {
    // With limits of 0.25 and 3, a stored 5 reads as 3 and a stored 0.1 as 0.25.
    return store_.GetClamped(kStickSensitivity, 1.0f, kLeastSensitivity, kMostSensitivity);
}

float ControlSettings::touchSensitivity() const {
    return store_.GetClamped(kTouchSensitivity, 1.0f, kLeastSensitivity, kMostSensitivity);
}

bool ControlSettings::invertTurning() const {
    return store_.GetFlag(kInvertTurning, false);
}

float ControlSettings::stickDeadZone() const {
    return store_.GetClamped(kStickDeadZone, engine::kDefaultStickDeadZone,
                             engine::kLeastStickDeadZone, engine::kMostStickDeadZone);
}

float ControlSettings::rumbleStrength() const {
    return store_.GetClamped(kRumbleStrength, 1.0f, 0.0f, 1.0f);
}

// The two toggles are not part of the tuning; Apply sends them by control name.
engine::InputTuning ControlSettings::tuning() const {
    engine::InputTuning tuning;
    tuning.stickDeadZone = stickDeadZone();
    tuning.rightStickScale = stickSensitivity();
    tuning.touchTurnScale = touchSensitivity();
    tuning.invertHorizontalLook = invertTurning();
    tuning.rumbleStrength = rumbleStrength();
    return tuning;
}

std::vector<engine::BindingOverride> ControlSettings::overrides() const {
    const std::string prefix = kBindPrefix;
    std::vector<engine::BindingOverride> table;
    for (const auto& [key, value] : store_.entries()) {
        // The store holds other settings too. "Bind.Run" passes and yields the target "Run", while
        // "RunToggle" is skipped.
        if (!key.starts_with(prefix)) continue;
        const auto* text = std::get_if<std::string>(&value);
        // A number where text belongs is corrupt too: the input reports it with the rest.
        table.push_back({key.substr(prefix.size()), text ? *text : std::string()});
    }
    return table;
}

void ControlSettings::SetBinding(const std::string& target,
                                 const std::vector<engine::InputSource>& sources,
                                 const engine::InputBindings& defaults) {
    const std::string key = kBindPrefix + target;
    const auto* standard = engine::BoundSources(defaults, target);
    // The comparison includes order, so the default sources in another order are stored as an
    // entry of their own.
    if (standard != nullptr && *standard == sources) {
        store_.DeleteKey(key);
        return;
    }
    store_.SetString(key, engine::SourcesText(sources));
}

void ControlSettings::ResetBindings() {
    // The keys are gathered first, so that no entry is deleted while the entries are being walked.
    std::vector<std::string> keys;
    for (const auto& entry : store_.entries())
        if (entry.first.starts_with(kBindPrefix)) keys.push_back(entry.first);
    for (const std::string& key : keys) store_.DeleteKey(key);
}

void ControlSettings::Apply(engine::Input& input, engine::Log* log) const {
    // The whole table goes over each time, even after a change to one binding. Without a log the
    // problems are dropped silently.
    const auto problems = input.SetBindingOverrides(overrides());
    if (log != nullptr)
        for (const std::string& problem : problems)
            log->Warning("settings: " + problem + "; the game's own binding stays");
    input.SetToggled("Run", runToggle());
    input.SetToggled("Look Behind", lookBehindToggle());
    input.SetTuning(tuning());
}

}  // namespace game
