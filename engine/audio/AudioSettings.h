#pragma once

#include <string>

namespace engine {

/// How the AudioSystem opens its output.
struct AudioSettings {
    /// OpenAL device to open; empty for the default one.
    std::string deviceName;
    /// Skip the device entirely (headless runs): the same clock, no sound.
    bool nullDevice = false;
    /// One-shots that may sound at once across the game; the oldest is cut for a new one.
    int oneShotVoiceCap = 32;
};

}  // namespace engine
