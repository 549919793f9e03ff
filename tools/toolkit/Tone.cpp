/*
 * Synthesises a single tone and mixes it into a sample buffer. ReadOptions fills in the optional
 * settings from key=value words, and Render then produces the samples. Each sample starts as a raw
 * value from Wave, passes the low-pass and high-pass filters, and is scaled by the envelope and
 * volume before being added. Phase, filter and noise state are local to Render, so the same tone
 * gives the same samples each time.
 */
#include "tools/toolkit/Tone.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// Phase counts cycles, not radians, and only its fraction matters: 2.25 is a quarter of the way
// through a cycle. The noise waves ignore it and advance state instead, once per sample, so the
// caller must keep state between calls.
float Wave(const std::string& wave, float phase, float duty, unsigned& state) {
    float p = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2.0f * std::numbers::pi_v<float> * p);
    if (wave == "square") return p < duty ? 1.0f : -1.0f;
    if (wave == "saw") return 2.0f * p - 1.0f;
    // Rises from -1 to 1 over the first half cycle and falls back over the second: 0.25 gives 0,
    // 0.5 gives 1.
    if (wave == "triangle") return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and map to a range from -1 up to just below 1.
    float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    // Silent unless the top byte is below 6, which is about 6 samples in 256.
    if (wave == "crackle") return (state >> 24) < 6 ? white * 3.0f : 0.0f;
    return white;
}

}  // namespace

// Settings that are not named keep their values, so callers set their own defaults first.
void Tone::ReadOptions(const SourceFile& source, const SourceLine& line, std::size_t first) {
    for (std::size_t i = first; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        std::size_t equals = word.find('=');
        if (equals == std::string::npos) source.Fail(line, "'" + word + "' is not key=value");
        std::string key = word.substr(0, equals);
        std::string text = word.substr(equals + 1);
        std::vector<float> values;
        std::size_t from = 0;
        // Splits "5,0.02" into two numbers. Using <= gives an empty text, or the gap after a final
        // comma, one more turn in which it fails to parse. So values has at least one entry below.
        while (from <= text.size()) {
            std::size_t comma = text.find(',', from);
            std::string part =
                text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            float value = 0.0f;
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
            if (error != std::errc() || end != part.data() + part.size()) {
                source.Fail(line, "'" + word + "' has no number after '='");
            }
            values.push_back(value);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        auto pair = [&](float& a, float& b) {
            if (values.size() != 2)
                source.Fail(line, "'" + key + "' takes two numbers: RATE,DEPTH");
            a = values[0];
            b = values[1];
        };
        if (key == "attack")
            attack = values[0];
        else if (key == "release")
            release = values[0];
        else if (key == "decay")
            decay = values[0];
        else if (key == "lowpass")
            lowpass = values[0];
        else if (key == "highpass")
            highpass = values[0];
        else if (key == "duty")
            duty = values[0];
        else if (key == "seed")
            seed = static_cast<unsigned>(values[0]);
        else if (key == "vibrato")
            pair(vibratoRate, vibratoDepth);
        else if (key == "tremolo")
            pair(tremoloRate, tremoloDepth);
        else
            source.Fail(line, "unknown option '" + key + "'");
    }
}

void Tone::Render(std::vector<float>& buffer, int sampleRate, bool wrap) const {
    // Also keeps the index %= size below from dividing by zero.
    if (buffer.empty()) return;
    const float rate = static_cast<float>(sampleRate);
    const auto first = static_cast<long>(std::lround(start * rate));
    const auto count = static_cast<long>(std::lround(duration * rate));
    // Needs a freq0 other than zero.
    const float ratio = freq1 / freq0;
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    // Smoothing factors for one-pole filters. With no low-pass the factor is 1, so low simply
    // follows the sample.
    const float lowAlpha = lowpass > 0.0f ? 1.0f - std::exp(-twoPi * lowpass / rate) : 1.0f;
    const float highAlpha = highpass > 0.0f ? 1.0f - std::exp(-twoPi * highpass / rate) : 0.0f;
    unsigned state = seed * 2654435761u + 12345u;
    float phase = 0.0f;
    float low = 0.0f;
    float highLow = 0.0f;
    const auto size = static_cast<long>(buffer.size());
    for (long n = 0; n < count; ++n) {
        float t = static_cast<float>(n) / rate;
        float progress = duration > 0.0f ? t / duration : 0.0f;
        // Glides by equal ratios, not equal steps: halfway from 150 to 40 Hz is about 77 Hz, not
        // 95.
        float freq = freq0 * std::pow(ratio, progress);
        if (vibratoRate > 0.0f) freq *= 1.0f + vibratoDepth * std::sin(twoPi * vibratoRate * t);
        // Adding up the phase keeps the wave continuous while the frequency changes; computing it
        // as freq * t would distort glides and vibrato.
        phase += freq / rate;
        float sample = Wave(wave, phase, duty, state);
        low += lowAlpha * (sample - low);
        sample = low;
        if (highpass > 0.0f) {
            // The high-pass follows the slow part of the signal and subtracts it, leaving the fast
            // part.
            highLow += highAlpha * (sample - highLow);
            sample -= highLow;
        }
        float envelope = 1.0f;
        // Attack, release, decay and tremolo multiply together, so they may overlap. A decay of 9
        // leaves about 7% after 0.3 s.
        if (attack > 0.0f && t < attack) envelope = t / attack;
        float left = duration - t;
        if (release > 0.0f && left < release) envelope *= left / release;
        if (decay > 0.0f) envelope *= std::exp(-decay * t);
        if (tremoloRate > 0.0f) {
            // Swings between full level and 1 - tremoloDepth, so a depth of 0.5 never falls below
            // half.
            envelope *= 1.0f - tremoloDepth * 0.5f * (1.0f + std::sin(twoPi * tremoloRate * t));
        }
        long index = first + n;
        if (index >= size) {
            if (!wrap) break;
            // In a buffer of 100, a tone starting at 95 puts its sixth sample at 0. The remainder
            // also covers tones longer than the buffer, which go round again.
            index %= size;
        }
        // Adds and does not overwrite, so tones sharing a buffer mix. The sum may exceed 1.
        buffer[static_cast<std::size_t>(index)] += sample * envelope * volume;
    }
}

}  // namespace assetgen
