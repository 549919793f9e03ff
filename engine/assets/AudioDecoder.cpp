/*
 * Turns the bytes of a WAV or Ogg Vorbis file into a clip of interleaved 16-bit samples. Decode
 * looks at the first four bytes and hands the whole buffer to DecodeWav or DecodeOgg, which can
 * also be called directly. DecodeWav walks the chunks itself with U16, U32 and Tag, while
 * DecodeOgg leaves the parsing to stb_vorbis. A failure returns null with a reason in `error`; on
 * success `error` is left untouched.
 */
#include "engine/assets/AudioDecoder.h"

#include <stb_vorbis.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Little-endian read with no bounds check, so callers make sure four bytes exist at `at`. Each
// byte is widened before the shift because a byte of 128 or more shifted by 24 would overflow a
// signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Same rule for two bytes: 0x44 0xAC reads as 0xAC44, or 44100.
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The length test comes first, so a tag past the end is simply no match.
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioDecoder::Decode(const std::vector<std::uint8_t>& bytes,
                                                const std::string& name, std::string& error) {
    if (Tag(bytes, 0, "RIFF")) return DecodeWav(bytes, name, error);
    if (Tag(bytes, 0, "OggS")) return DecodeOgg(bytes, name, error);
    error = bytes.empty() ? "the file is empty" : "neither WAV nor Ogg";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeWav(const std::vector<std::uint8_t>& bytes,
                                                   const std::string& name, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "no RIFF/WAVE header";
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk is a four-byte tag, a four-byte size and then the body; all eight header bytes must
    // be there.
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = U32(bytes, at + 4);
        std::size_t body = at + 8;
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) break;
            if (U16(bytes, body) != 1) {
                error = "only PCM WAV is supported";
                return nullptr;
            }
            channels = U16(bytes, body + 2);
            // A rate above INT_MAX turns negative here and fails the range check at the data
            // chunk.
            rate = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return nullptr;
            }
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000 ||
                (bits != 8 && bits != 16)) {
                error = "unsupported format: " + std::to_string(channels) + " channels, " +
                        std::to_string(rate) + " Hz, " + std::to_string(bits) + " bits";
                return nullptr;
            }
            if (body + size > bytes.size()) {
                error = "truncated: the data chunk claims " + std::to_string(size) +
                        " bytes but only " + std::to_string(bytes.size() - body) + " remain";
                return nullptr;
            }
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            clip->sampleRate = rate;
            clip->channels = channels;
            // Counts samples, not bytes. A leftover sample is dropped so that frames stay whole:
            // 10 bytes of 16-bit stereo give 5 samples, of which 4 are kept.
            std::size_t count = bits == 16 ? size / 2 : size;
            count -= count % static_cast<std::size_t>(channels);
            clip->samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                // 8-bit WAV is unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
                // becomes 32512.
                clip->samples[i] = bits == 16
                                       ? static_cast<std::int16_t>(U16(bytes, body + i * 2))
                                       : static_cast<std::int16_t>((bytes[body + i] - 128) * 256);
            }
            return clip;
        }
        // Chunk bodies are padded to an even length, so a size of 5 moves on by 6.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "truncated: no data chunk" : "truncated: no format chunk";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeOgg(const std::vector<std::uint8_t>& bytes,
                                                   const std::string& name, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is empty";
        return nullptr;
    }
    int channels = 0, rate = 0;
    short* raw = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels,
                                          &rate, &raw);
    // stb_vorbis hands over a malloc'ed buffer: own it at once.
    const std::unique_ptr<short, decltype(&std::free)> output(
        raw, &std::free);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    if (frames <= 0 || !output || channels < 1) {
        error = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    // stb_vorbis counts frames per channel, so 1000 stereo frames are 2000 samples.
    std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    clip->samples.assign(output.get(), output.get() + count);
    return clip;
}

}  // namespace engine
