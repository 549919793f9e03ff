#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AlSource.h"
#include "engine/audio/AudioClip.h"

namespace engine {

/// One sounding clip of a source: its main clip or a one-shot. The position is the game's own
/// clock of the sound, advanced by real frame time, so a headless run and a run with a sound
/// card agree on when it ends; the device output (absent on the null device) only follows it.
struct AudioVoice {
    enum class OutputState { Idle, Playing, Held };

    std::shared_ptr<AudioClip> clip;
    /// One-shot volume on top of the source's volume.
    float volumeScale = 1.0f;
    /// Seconds into the clip at pitch 1.
    double position = 0.0;
    /// Start order across the game, for cutting the oldest one-shot.
    std::uint64_t serial = 0;
    std::unique_ptr<AlSource> output;
    OutputState outputState = OutputState::Idle;

    bool sounding() const { return clip != nullptr; }
};

}  // namespace engine
