/*
 * Changes a finished mix in place with an echo, soft clipping and a level adjustment.
 */
#include "tools/toolkit/SoundFinish.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void SoundFinish::Echo(Sound& sound, float delay, float feedback, bool wrap) {
    auto offset = static_cast<std::size_t>(delay * static_cast<float>(sound.sampleRate));
    // A delay shorter than one sample, or as long as the sound, leaves it unchanged.
    if (offset == 0 || offset >= sound.samples.size()) return;
    std::size_t size = sound.samples.size();
    std::size_t passes = wrap ? 2 : 1;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < size; ++i) {
            if (i + offset < size) {
                // Working forwards in place lets later samples pick up echoes already added, so
                // repeats fade by feedback each time.
                sound.samples[i + offset] += sound.samples[i] * feedback;
            } else if (wrap && pass == 0) {
                sound.samples[(i + offset) % size] += sound.samples[i] * feedback;
            }
        }
    }
}

void SoundFinish::Drive(Sound& sound, float gain) {
    for (float& s : sound.samples) s = std::tanh(s * gain);
}

void SoundFinish::Normalise(Sound& sound, float peak) {
    float loudest = 0.0f;
    for (float s : sound.samples) loudest = std::max(loudest, std::abs(s));
    // Near silence is left alone, as scaling it would divide by almost zero.
    if (loudest < 1e-6f) return;
    for (float& s : sound.samples) s *= peak / loudest;
}

}  // namespace assetgen
