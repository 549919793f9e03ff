/*
 * Reads the display settings from the store on each call, with a default for a missing key and
 * limits on the numbers.
 */
#include "engine/prefs/DisplaySettings.h"

#include <algorithm>

namespace engine {

bool DisplaySettings::borderless() const {
    return store_.GetString(kWindowMode, kWindowed) == kBorderless;
}

bool DisplaySettings::vsync() const {
    return store_.GetFlag(kVSync, true);
}

int DisplaySettings::frameRateCap() const {
    const int cap = store_.GetInt(kFrameRateCap, 0);
    // Tested before the clamp, which would turn 0 (no cap) into 30; 10 becomes 30 and 1000 becomes
    // 500.
    if (cap <= 0) return 0;
    return std::clamp(cap, kLeastFrameRateCap, kMostFrameRateCap);
}

float DisplaySettings::interfaceScale() const {
    return store_.GetClamped(kInterfaceScale, 1.0f, kLeastInterfaceScale, kMostInterfaceScale);
}

void DisplaySettings::StoreBorderless(SettingsStore& store, bool on) {
    store.SetString(kWindowMode, on ? kBorderless : kWindowed);
}

}  // namespace engine
