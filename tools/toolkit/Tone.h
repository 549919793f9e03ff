#pragma once

#include <string>
#include <vector>

#include "tools/toolkit/SourceFile.h"

namespace assetgen {

/// One synthesised voice: a waveform sweeping from one frequency to another under an envelope,
/// optionally filtered. Sounds are sums of tones; songs play one tone per note.
struct Tone {
    std::string wave = "sine";  // sine square saw triangle noise crackle
    float freq0 = 440.0f;       // [Hz]
    float freq1 = 440.0f;       // [Hz], reached at the end of the tone (exponential sweep)
    float start = 0.0f;         // [s]
    float duration = 0.1f;      // [s]
    float volume = 1.0f;
    float attack = 0.005f;  // [s]
    float release = 0.02f;  // [s]
    float decay = 0.0f;     // exponential fall [1/s]
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1
    float lowpass = 0.0f;       // [Hz], 0 = off
    float highpass = 0.0f;      // [Hz], 0 = off
    float duty = 0.5f;          // square waves
    unsigned seed = 1;

    /// Reads "key=value" options from the words of a line, starting at `first`.
    void ReadOptions(const SourceFile& source, const SourceLine& line, std::size_t first);
    /// Adds the tone into `buffer` at its start; samples past the end wrap round when `wrap`.
    void Render(std::vector<float>& buffer, int sampleRate, bool wrap) const;
};

}  // namespace assetgen
