#pragma once

#include "engine/prefs/SettingsStore.h"

namespace engine {

/// The settings the app applies itself, around the game: the window mode, vertical sync, the
/// frame-rate cap and the interface scale. They live in the settings file with the game's own
/// comfort settings; the game's options screens write the same keys.
class DisplaySettings {
public:
    static constexpr const char* kWindowMode = "WindowMode";
    static constexpr const char* kVSync = "VSync";
    static constexpr const char* kFrameRateCap = "FrameRateCap";
    static constexpr const char* kInterfaceScale = "InterfaceScale";

    /// The stored words of the two window modes.
    static constexpr const char* kWindowed = "windowed";
    static constexpr const char* kBorderless = "borderless";

    /// A cap under this is no cap a player would want; one above it is none a display shows.
    static constexpr int kLeastFrameRateCap = 30;
    static constexpr int kMostFrameRateCap = 500;
    static constexpr float kLeastInterfaceScale = 0.75f;
    static constexpr float kMostInterfaceScale = 1.5f;

    explicit DisplaySettings(const SettingsStore& store) : store_(store) {}

    /// Borderless full screen at the desktop's size; any other stored word is a window.
    bool borderless() const;
    bool vsync() const;
    /// Frames per second at most; 0: no cap. [Limits: 0 or 30..500]
    int frameRateCap() const;
    /// On top of the scaling from the reference resolution. [Limits: 0.75..1.5]
    float interfaceScale() const;

    static void StoreBorderless(SettingsStore& store, bool on);

private:
    const SettingsStore& store_;
};

}  // namespace engine
