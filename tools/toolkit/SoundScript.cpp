#include "tools/toolkit/SoundScript.h"

#include <algorithm>
#include <cmath>

#include "tools/toolkit/SoundFinish.h"
#include "tools/toolkit/SourceError.h"
#include "tools/toolkit/Tone.h"

namespace assetgen {

Sound SoundScript::Render(const SourceFile& source) {
    Sound sound;
    float length = 0.0f;
    float peak = 0.8f;
    float echoDelay = 0.0f, echoFeedback = 0.0f, drive = 0.0f;
    std::vector<Tone> tones;
    for (const SourceLine& line : source.lines()) {
        const std::string& c = line.words[0];
        if (c == "rate") {
            sound.sampleRate = source.Integer(line, 1);
            if (sound.sampleRate < 8000 || sound.sampleRate > 48000) {
                source.Fail(line, "rate must be 8000 to 48000");
            }
        } else if (c == "length") {
            length = source.Number(line, 1);
            if (length <= 0.0f || length > 60.0f) source.Fail(line, "length must be 0 to 60 s");
        } else if (c == "volume") {
            peak = source.Number(line, 1);
        } else if (c == "loop") {
            sound.attributes["loop"] = "1";
        } else if (c == "echo") {
            echoDelay = source.Number(line, 1);
            echoFeedback = source.Number(line, 2);
        } else if (c == "drive") {
            drive = source.Number(line, 1);
        } else if (c == "layer") {
            Tone tone;
            tone.wave = source.Word(line, 1);
            static const char* kWaves[] = {"sine", "square", "saw", "triangle", "noise", "crackle"};
            // Checked here because Tone plays any name it does not recognise as noise, so a typing
            // error would otherwise go unreported.
            if (std::find(std::begin(kWaves), std::end(kWaves), tone.wave) == std::end(kWaves)) {
                source.Fail(line, "unknown wave '" + tone.wave + "'");
            }
            tone.freq0 = source.Number(line, 2);
            tone.freq1 = source.Number(line, 3);
            tone.start = source.Number(line, 4);
            tone.duration = source.Number(line, 5);
            tone.volume = source.Number(line, 6);
            // Tone divides freq1 by freq0 and raises the ratio to a power, so both must be
            // positive.
            if (tone.freq0 <= 0.0f || tone.freq1 <= 0.0f)
                source.Fail(line, "frequencies must be above 0");
            // Layers are numbered from 1 so that two noise layers differ. This is set before
            // ReadOptions, which lets a "seed=" option override it.
            tone.seed = static_cast<unsigned>(tones.size() + 1);
            tone.ReadOptions(source, line, 7);
            tones.push_back(tone);
        } else {
            source.Fail(line, "unknown command '" + c + "'");
        }
    }
    // A given length has already been checked as positive, so zero here means there was no length
    // line.
    if (length <= 0.0f) throw SourceError(source.name(), 1, "a sound needs 'length SECONDS'");
    bool loop = sound.attributes.count("loop") != 0;
    sound.samples.assign(static_cast<std::size_t>(length * static_cast<float>(sound.sampleRate)),
                         0.0f);
    // With loop set, a layer running past the end continues at the start; otherwise it is cut off
    // there.
    for (const Tone& tone : tones) tone.Render(sound.samples, sound.sampleRate, loop);
    if (echoDelay > 0.0f) SoundFinish::Echo(sound, echoDelay, echoFeedback, loop);
    // Drive bends the waveform, so it acts on the echoes as well as the layers. Normalise has to
    // follow, since both earlier steps change the peak that "volume" sets.
    if (drive > 0.0f) SoundFinish::Drive(sound, drive);
    SoundFinish::Normalise(sound, peak);
    return sound;
}

// The pitch slides from 660 down to 440 Hz over the whole length, and the second half fades out.
// No normalisation follows, so the level stays as set by the 0.3 volume.
Sound SoundScript::Placeholder(float seconds) {
    Sound sound;
    sound.sampleRate = 16000;
    sound.samples.assign(static_cast<std::size_t>(seconds * 16000.0f), 0.0f);
    Tone tone;
    tone.freq0 = 660.0f;
    tone.freq1 = 440.0f;
    tone.duration = seconds;
    tone.release = seconds * 0.5f;
    tone.volume = 0.3f;
    tone.Render(sound.samples, sound.sampleRate, false);
    return sound;
}

}  // namespace assetgen
