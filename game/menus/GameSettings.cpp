#include "game/menus/GameSettings.h"

#include <algorithm>

#include "engine/prefs/SettingsStore.h"

namespace game {

bool GameSettings::Flag(const char* key, bool fallback) const {
    return store_.GetInt(key, fallback ? 1 : 0) != 0;
}

float GameSettings::Number(const char* key, float fallback, float least, float most) const {
    return std::clamp(store_.GetFloat(key, fallback), least, most);
}

bool GameSettings::captions() const {
    return Flag(kCaptions, true);
}

float GameSettings::captionScale() const {
    return Number(kCaptionScale, 1.0f, kLeastCaptionScale, kMostCaptionScale);
}

float GameSettings::captionBackground() const {
    return Number(kCaptionBackground, kDefaultCaptionBackground, 0.0f, 1.0f);
}

bool GameSettings::reduceFlashing() const {
    return Flag(kReduceFlashing, false);
}

bool GameSettings::pauseOnFocusLoss() const {
    return Flag(kPauseOnFocusLoss, true);
}

float GameSettings::fieldOfView() const {
    return Number(kFieldOfView, kDefaultFieldOfView, kLeastFieldOfView, kMostFieldOfView);
}

float GameSettings::masterVolume() const {
    return Number(kMasterVolume, 1.0f, 0.0f, 1.0f);
}

float GameSettings::musicVolume() const {
    return Number(kMusicVolume, 1.0f, 0.0f, 1.0f);
}

float GameSettings::effectsVolume() const {
    return Number(kEffectsVolume, 1.0f, 0.0f, 1.0f);
}

}  // namespace game
