#pragma once

#include <optional>
#include <string_view>

#include "engine/prefs/DisplaySettings.h"

namespace game {

/// The player's comfort and accessibility settings as the game reads them, each with its
/// default and range. The defaults leave the game as its rules make it, except the two that
/// players expect without asking: captions on, and pausing when the window loses the focus.
/// A stored value out of range is brought into it; one of the wrong type reads as the default.
class GameSettings {
public:
    // The keys of the settings file; the options screens write the same names.
    static constexpr const char* kCaptions = "Captions";
    static constexpr const char* kCaptionScale = "CaptionScale";
    static constexpr const char* kCaptionBackground = "CaptionBackground";
    static constexpr const char* kReduceFlashing = "ReduceFlashing";
    static constexpr const char* kPauseOnFocusLoss = "PauseOnFocusLoss";
    static constexpr const char* kFieldOfView = "FieldOfView";
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kEffectsVolume = "EffectsVolume";

    // Sound and display. The app applies the display keys itself (engine::DisplaySettings);
    // the game's options screens write them.
    static constexpr const char* kVoiceVolume = "VoiceVolume";
    static constexpr const char* kWindowMode = engine::DisplaySettings::kWindowMode;
    static constexpr const char* kVSync = engine::DisplaySettings::kVSync;
    static constexpr const char* kFrameRateCap = engine::DisplaySettings::kFrameRateCap;
    static constexpr const char* kInterfaceScale = engine::DisplaySettings::kInterfaceScale;

    /// The game's own look: the camera's 60 degrees.
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kLeastFieldOfView = 50.0f;
    static constexpr float kMostFieldOfView = 100.0f;
    /// Captions from three quarters to twice their normal size.
    static constexpr float kLeastCaptionScale = 0.75f;
    static constexpr float kMostCaptionScale = 2.0f;
    /// A dark box that keeps white words readable on any wall, and lets the hall show through.
    static constexpr float kDefaultCaptionBackground = 0.6f;

    explicit GameSettings(const engine::SettingsStore& store) : store_(store) {}

    bool captions() const;
    /// [Limits: 0.75..2]
    float captionScale() const;
    /// Opacity of the box behind the captions: 0 none, 1 solid black. [Limits: 0..1]
    float captionBackground() const;
    /// The finale's light glides from colour to colour instead of switching.
    bool reduceFlashing() const;
    bool pauseOnFocusLoss() const;
    /// Vertical field of view [degrees] [Limits: 50..100]
    float fieldOfView() const;
    /// [Limits: 0..1] each.
    float masterVolume() const;
    float musicVolume() const;
    float effectsVolume() const;
    float voiceVolume() const;

    /// A setting an options screen shows as a switch or a slider, by its key: the stored
    /// value brought into range, or the default. Empty for a key that is no such setting.
    /// The window mode reads as a switch: on for borderless full screen.
    std::optional<bool> Switch(std::string_view key) const;
    std::optional<float> Number(std::string_view key) const;
    /// Stores what a switch or a slider shows, in the file's type for that key (a whole
    /// number for the frame-rate cap). False for a key that is no such setting.
    static bool StoreSwitch(engine::SettingsStore& store, std::string_view key, bool on);
    static bool StoreNumber(engine::SettingsStore& store, std::string_view key, float value);

private:
    const engine::SettingsStore& store_;
};

}  // namespace game
