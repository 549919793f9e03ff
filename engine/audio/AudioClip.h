#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound: interleaved 16-bit samples. Shared asset; the audio system uploads it to the
/// device on first play and keeps the upload in `device`.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;
    /// A character's spoken line: it follows the voice volume, not its source's group, since
    /// one source often speaks and makes noises too.
    bool spoken = false;
    std::shared_ptr<void> device;

    /// Length in seconds at pitch 1.
    float length() const {
        if (sampleRate <= 0 || channels <= 0) return 0.0f;
        const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
        return static_cast<float>(frames) / static_cast<float>(sampleRate);
    }
};

}  // namespace engine
