/*
 * Reads and writes the player's settings through two tables, one of switches and one of numbers,
 * which give each key its default and each number its range. Reading and storing look keys up in
 * the same tables, so a new row is accepted by both. The window mode and the frame-rate cap have
 * no row and are handled ahead of the lookup. Nothing is cached: each getter asks the store again.
 */
#include "game/menus/GameSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/prefs/SettingsStore.h"

namespace game {

namespace {

struct SwitchSetting {
    std::string_view key;
    bool fallback;
};

// The least value must not exceed the most, as std::clamp requires.
struct NumberSetting {
    std::string_view key;
    float fallback;
    float least;
    float most;
};

// The window mode and the frame-rate cap are the app's, read through engine::DisplaySettings.
constexpr std::array<SwitchSetting, 4> kSwitchSettings{{
    {GameSettings::kCaptions, true},
    {GameSettings::kReduceFlashing, false},
    {GameSettings::kPauseOnFocusLoss, true},
    {GameSettings::kVSync, true},
}};

// Values go by position: key, default, least, most. The field of view, for example, defaults to 60
// within 50 to 100.
constexpr std::array<NumberSetting, 8> kNumberSettings{{
    {GameSettings::kCaptionScale, 1.0f, GameSettings::kLeastCaptionScale,
     GameSettings::kMostCaptionScale},
    {GameSettings::kCaptionBackground, GameSettings::kDefaultCaptionBackground, 0.0f, 1.0f},
    {GameSettings::kFieldOfView, GameSettings::kDefaultFieldOfView, GameSettings::kLeastFieldOfView,
     GameSettings::kMostFieldOfView},
    {GameSettings::kMasterVolume, 1.0f, 0.0f, 1.0f},
    {GameSettings::kMusicVolume, 1.0f, 0.0f, 1.0f},
    {GameSettings::kEffectsVolume, 1.0f, 0.0f, 1.0f},
    {GameSettings::kVoiceVolume, 1.0f, 0.0f, 1.0f},
    {GameSettings::kInterfaceScale, 1.0f, engine::DisplaySettings::kLeastInterfaceScale,
     engine::DisplaySettings::kMostInterfaceScale},
}};

// Compares the keys' text, not their addresses, and returns a pointer into the table, or null when
// no row matches. The deduced return type lets one template serve both row types.
template <class Table>
auto FindSetting(const Table& table, std::string_view key) -> decltype(&table[0]) {
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& s) { return s.key == key; });
    return it != table.end() ? &*it : nullptr;
}

}  // namespace

std::optional<bool> GameSettings::Switch(std::string_view key) const {
    if (key == kWindowMode) return engine::DisplaySettings(store_).borderless();
    const SwitchSetting* s = FindSetting(kSwitchSettings, key);
    if (s == nullptr) return std::nullopt;
    // The table's keys are the constants above, so they end as C strings do.
    return store_.GetFlag(std::string(s->key), s->fallback);
}

std::optional<float> GameSettings::Number(std::string_view key) const {
    if (key == kFrameRateCap)
        return static_cast<float>(engine::DisplaySettings(store_).frameRateCap());
    const NumberSetting* s = FindSetting(kNumberSettings, key);
    if (s == nullptr) return std::nullopt;
    return store_.GetClamped(std::string(s->key), s->fallback, s->least, s->most);
}

bool GameSettings::StoreSwitch(engine::SettingsStore& store, std::string_view key, bool on) {
    if (key == kWindowMode) {
        engine::DisplaySettings::StoreBorderless(store, on);
        return true;
    }
    // Unknown keys are refused before anything is written, so they leave no entry in the store.
    if (FindSetting(kSwitchSettings, key) == nullptr) return false;
    store.SetInt(std::string(key), on ? 1 : 0);
    return true;
}

bool GameSettings::StoreNumber(engine::SettingsStore& store, std::string_view key, float value) {
    if (key == kFrameRateCap) {
        // Rounds to the nearest whole number, halves away from zero, so 59.6 is stored as 60. No
        // range is applied here.
        store.SetInt(std::string(key), static_cast<int>(std::lround(value)));
        return true;
    }
    const NumberSetting* s = FindSetting(kNumberSettings, key);
    if (s == nullptr) return false;
    // Brought into range before storing: a caption scale of 0.5 is stored as 0.75.
    store.SetFloat(std::string(key), std::clamp(value, s->least, s->most));
    return true;
}

// The dereference relies on the key having a row in the switch table; without one the optional is
// empty and reading it is undefined. The getters below depend on their own rows in the same way.
bool GameSettings::captions() const {
    return *Switch(kCaptions);
}

float GameSettings::captionScale() const {
    return *Number(kCaptionScale);
}

float GameSettings::captionBackground() const {
    return *Number(kCaptionBackground);
}

bool GameSettings::reduceFlashing() const {
    return *Switch(kReduceFlashing);
}

bool GameSettings::pauseOnFocusLoss() const {
    return *Switch(kPauseOnFocusLoss);
}

float GameSettings::fieldOfView() const {
    return *Number(kFieldOfView);
}

float GameSettings::masterVolume() const {
    return *Number(kMasterVolume);
}

float GameSettings::musicVolume() const {
    return *Number(kMusicVolume);
}

float GameSettings::effectsVolume() const {
    return *Number(kEffectsVolume);
}

float GameSettings::voiceVolume() const {
    return *Number(kVoiceVolume);
}

}  // namespace game
