#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// WAV (PCM 8 or 16 bit, any rate, mono or stereo) and Ogg Vorbis into 16-bit clips.
class AudioDecoder {
public:
    /// Picks the format from the bytes. Null on failure, with the reason in `error`.
    static std::shared_ptr<AudioClip> Decode(const std::vector<std::uint8_t>& bytes,
                                             const std::string& name, std::string& error);
    static std::shared_ptr<AudioClip> DecodeWav(const std::vector<std::uint8_t>& bytes,
                                                const std::string& name, std::string& error);
    static std::shared_ptr<AudioClip> DecodeOgg(const std::vector<std::uint8_t>& bytes,
                                                const std::string& name, std::string& error);
};

}  // namespace engine
