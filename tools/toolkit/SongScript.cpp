/*
 * Turns a song source into one looping buffer of samples. Render first reads every line,
 * collecting settings, instruments and one step list per instrument, and makes sound only
 * afterwards, so tempo and rate apply to the whole song wherever they stand. It then walks the
 * step grid track by track, mixing a Tone for each note and one or two for each drum hit into the
 * shared buffer. Echo and normalisation come last because they need the full mix.
 */
#include "tools/toolkit/SongScript.h"

#include <cctype>
#include <cmath>
#include <map>

#include "tools/toolkit/SoundFinish.h"
#include "tools/toolkit/SourceError.h"
#include "tools/toolkit/Tone.h"

namespace assetgen {
namespace {

// A drum uses only the volume of its tone, since RenderDrum builds its own tones; a pitched
// instrument copies the whole tone for each note.
struct Instrument {
    Tone tone;
    std::string drum;  // kick snare hat, or empty for a pitched instrument
};

struct Track {
    std::string instrument;
    std::vector<std::string> steps;
    int line = 0;
};

// "C4", "F#3", "Bb5": MIDI note number, or -1.
int NoteNumber(const std::string& word) {
    static const std::map<char, int> kSemitone{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                               {'G', 7}, {'A', 9}, {'B', 11}};
    if (word.size() < 2) return -1;
    auto found =
        kSemitone.find(static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    if (found == kSemitone.end()) return -1;
    int note = found->second;
    std::size_t i = 1;
    if (word[i] == '#')
        note += 1, ++i;
    else if (word[i] == 'b')
        note -= 1, ++i;
    // Exactly one octave digit must be left. The length test comes first, so "C#" is refused
    // before its missing digit is examined.
    if (i + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[i]))) return -1;
    // C4 gives 0 + 12 * 5 = 60 and F#3 gives 6 + 12 * 4 = 54. The lowest result is 11, for Cb0, so
    // -1 cannot be mistaken for a note.
    return note + 12 * (word[i] - '0' + 1);
}

// Equal temperament around A4, note 69, at 440 Hz. Twelve notes up doubles the frequency, so note
// 81 gives 880.
float Frequency(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// Mixes one hit into the buffer at start seconds. Every part is rendered with wrap on, so a hit
// near the end rings on into the beginning of the loop. Any kind other than kick or snare is
// played as a hat.
void RenderDrum(const std::string& kind, float start, float volume, unsigned seed,
                std::vector<float>& buffer, int rate) {
    Tone body;
    body.start = start;
    body.volume = volume;
    body.seed = seed;
    body.attack = 0.001f;
    if (kind == "kick") {
        body.freq0 = 150.0f, body.freq1 = 40.0f, body.duration = 0.3f, body.decay = 9.0f;
        body.Render(buffer, rate, true);
    } else if (kind == "snare") {
        body.wave = "noise", body.duration = 0.18f, body.decay = 18.0f, body.highpass = 1200.0f;
        body.Render(buffer, rate, true);
        Tone ring = body;
        ring.wave = "triangle", ring.freq0 = 190.0f, ring.freq1 = 160.0f, ring.volume *= 0.6f;
        // The ring sits at 190 to 160 Hz, far below the 1200 Hz high-pass copied from the noise
        // body, which would remove most of it.
        ring.highpass = 0.0f;
        ring.Render(buffer, rate, true);
    } else {
        body.wave = "noise", body.duration = 0.06f, body.decay = 50.0f, body.highpass = 5000.0f;
        body.Render(buffer, rate, true);
    }
}

}  // namespace

Sound SongScript::Render(const SourceFile& source) {
    Sound sound;
    sound.attributes["loop"] = "1";
    float tempo = 120.0f, stepsPerBeat = 4.0f, peak = 0.8f, echoDelay = 0.0f, echoFeedback = 0.0f;
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;
    for (const SourceLine& line : source.lines()) {
        const std::string& c = line.words[0];
        if (c == "tempo") {
            tempo = source.Number(line, 1);
            if (tempo < 20.0f || tempo > 400.0f) source.Fail(line, "tempo must be 20 to 400");
        } else if (c == "steps") {
            stepsPerBeat = source.Number(line, 1);
            if (stepsPerBeat < 1.0f || stepsPerBeat > 8.0f)
                source.Fail(line, "steps must be 1 to 8");
        } else if (c == "rate") {
            sound.sampleRate = source.Integer(line, 1);
            if (sound.sampleRate < 8000 || sound.sampleRate > 48000) source.Fail(line, "bad rate");
        } else if (c == "volume") {
            peak = source.Number(line, 1);
        } else if (c == "echo") {
            echoDelay = source.Number(line, 1);
            echoFeedback = source.Number(line, 2);
        } else if (c == "instrument") {
            Instrument instrument;
            instrument.tone.wave = source.Word(line, 2);
            instrument.tone.volume = source.Number(line, 3);
            instrument.tone.ReadOptions(source, line, 4);
            // A repeated name replaces the earlier instrument, and because rendering waits until
            // all lines are read, steps written before the change use the new one too.
            instruments[source.Word(line, 1)] = instrument;
        } else if (c == "drum") {
            Instrument instrument;
            instrument.drum = source.Word(line, 2);
            if (instrument.drum != "kick" && instrument.drum != "snare" &&
                instrument.drum != "hat") {
                source.Fail(line, "a drum is kick, snare or hat");
            }
            instrument.tone.volume = source.Number(line, 3);
            instruments[source.Word(line, 1)] = instrument;
        } else if (c == "track") {
            const std::string& name = source.Word(line, 1);
            // An instrument must be defined above the first track line that uses it.
            if (!instruments.count(name)) source.Fail(line, "no instrument named '" + name + "'");
            // Further track lines for the same instrument extend its step list, so a long part can
            // be split over several lines. The pointer is used only within this line's turn,
            // because a later push_back may move the tracks.
            Track* track = nullptr;
            for (Track& t : tracks) {
                if (t.instrument == name) track = &t;
            }
            if (!track) {
                tracks.push_back({name, {}, line.number});
                track = &tracks.back();
            }
            for (std::size_t i = 2; i < line.words.size(); ++i) {
                const std::string& word = line.words[i];
                // Checked here, while the line is known, so that a mistyped note is reported where
                // it was written.
                if (word != "." && word != "-" && word != "x" && NoteNumber(word) < 0) {
                    source.Fail(line, "'" + word + "' is not a note, '.', '-' or 'x'");
                }
                track->steps.push_back(word);
            }
        } else {
            source.Fail(line, "unknown command '" + c + "'");
        }
    }
    std::size_t total = 0;
    for (const Track& t : tracks) total = std::max(total, t.steps.size());
    if (total == 0) throw SourceError(source.name(), 1, "a song needs at least one track");
    // Seconds per beat divided by steps per beat: the defaults give 60 / 120 / 4 = 0.125 s, so 16
    // steps last 2 s, or 44100 samples at a rate of 22050.
    float stepSeconds = 60.0f / tempo / stepsPerBeat;
    sound.samples.assign(
        static_cast<std::size_t>(std::lround(static_cast<float>(total) * stepSeconds *
                                             static_cast<float>(sound.sampleRate))),
        0.0f);
    // Counts up over all tracks, so each note or hit gets its own noise while the same source
    // still renders the same way.
    unsigned seed = 1;
    for (const Track& track : tracks) {
        const Instrument& instrument = instruments[track.instrument];
        for (std::size_t step = 0; step < total; ++step) {
            // Shorter tracks repeat until the longest one ends: 4 steps in a 16-step song play
            // four times.
            const std::string& word = track.steps[step % track.steps.size()];
            float start = static_cast<float>(step) * stepSeconds;
            if (!instrument.drum.empty()) {
                if (word == "x") {
                    RenderDrum(instrument.drum, start, instrument.tone.volume, seed++,
                               sound.samples, sound.sampleRate);
                }
                continue;
            }
            int note = NoteNumber(word);
            // Rests, holds and 'x' are not notes, so they start nothing on a pitched track.
            if (note < 0) continue;
            std::size_t held = 1;
            // Counts the '-' steps after the note, carrying on from the track's end to its start.
            // "C4 - - ." holds for 3 steps, or 0.375 s at the default tempo. The size limit stops
            // the count after one full round.
            while (held < track.steps.size() &&
                   track.steps[(step + held) % track.steps.size()] == "-") {
                ++held;
            }
            Tone tone = instrument.tone;
            // Equal ends keep the pitch steady, as Tone glides from freq0 to freq1.
            tone.freq0 = tone.freq1 = Frequency(note);
            tone.start = start;
            tone.duration = static_cast<float>(held) * stepSeconds;
            tone.seed = seed++;
            tone.Render(sound.samples, sound.sampleRate, true);
        }
    }
    if (echoDelay > 0.0f) SoundFinish::Echo(sound, echoDelay, echoFeedback, true);
    SoundFinish::Normalise(sound, peak);
    return sound;
}

}  // namespace assetgen
