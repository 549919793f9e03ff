/*
 * Starts, advances and ends the sounds of one object. Play and PlayOneShot fill an AudioVoice and
 * have the system open a device output for it; Advance then moves each voice's own clock and drops
 * those that ran out, and SyncOutput copies place, gain and play state to the outputs. The clock
 * decides when a sound ends, so a voice without an output runs the same course in silence. A pause
 * holds the main voice and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace engine {

namespace {
// A sound whose clock lands on its length within this ends in that frame, so a clip of
// exactly n frames does not hang on for one more because of float rounding.
constexpr double kEndSlack = 1e-6;

/// OpenAL rejects NaN and negative gains and distances; bad scene values fall back.
float Finite(float v, float fallback) {
    // Only NaN and infinities take the fallback; a negative value becomes 0, so Finite(-2, 1) is 0
    // and not 1.
    return std::isfinite(v) ? std::max(0.0f, v) : fallback;
}
}  // namespace

AudioSource::~AudioSource() {
    // Unregistering also drops this source's one-shot claims, so the system keeps no pointer to
    // it.
    if (system_ != nullptr) system_->Unregister(*this);
}

void AudioSource::Inspect(Inspector& in) {
    in.Field("clip", clip);
    in.Field("volume", volume);
    in.Field("pitch", pitch);
    in.Field("loop", loop);
    in.Field("playOnAwake", playOnAwake);
    in.Field("spatialBlend", spatialBlend);
    in.Field("minDistance", minDistance);
    in.Field("maxDistance", maxDistance);
    in.Field("group", group);
    in.Computed("isPlaying", [this] { return FieldValue{isPlaying()}; });
    in.Computed("sounding", [this] {
        FieldList names;
        for (const std::string& name : soundingClips()) names.items.emplace_back(name);
        return FieldValue{names};
    });
    // A write goes through SetTime, so the device output restarts at the new place too; a value
    // that does not convert to float changes nothing.
    in.Computed(
        "time", [this] { return FieldValue{time()}; },
        [this](const FieldValue& v) {
            float t = 0.0f;
            if (!FieldTraits<float>::Set(t, v)) return false;
            SetTime(t);
            return true;
        });
    in.Operation("Play", this, &AudioSource::Play);
    in.Operation("Stop", this, &AudioSource::Stop);
    in.Operation("Pause", this, &AudioSource::Pause);
    in.Operation("UnPause", this, &AudioSource::UnPause);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioSystem* AudioSource::System() {
    if (system_ == nullptr) {
        // Registration waits for the first sound, so a source that has played nothing costs the
        // system no work per frame.
        system_ = context().audio;
        system_->Register(*this);
    }
    return system_;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    paused_ = false;
    // The old sound is dropped before the clip is checked, so Play without a clip still ends it.
    // Since the pause is cleared as well, one-shots that were held go on.
    main_ = AudioVoice{};
    if (!clip) return;
    main_.clip = clip;
    AudioSystem* s = System();
    main_.serial = s->NextSerial();
    StartVoice(main_);
    s->ReportStart(*this, *clip, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) return;
    AudioVoice voice;
    voice.clip = std::move(oneShot);
    voice.volumeScale = Finite(volumeScale, 0.0f);
    AudioSystem* s = System();
    // The claim comes before the voice is stored because it may cut the oldest one-shot, which can
    // sit in this same oneShots_. The pause flag is left alone: on a paused source the new sound
    // waits for UnPause.
    voice.serial = s->ClaimOneShot(*this);
    StartVoice(voice);
    // Refers to the clip itself, since voice.clip is null after the move below while the stored
    // voice keeps the clip alive.
    const AudioClip& started = *voice.clip;
    oneShots_.push_back(std::move(voice));
    s->ReportStart(*this, started, true);
}

void AudioSource::Stop() {
    main_ = AudioVoice{};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    // A non-empty list is enough: one-shots are stored only with a clip, and Advance erases the
    // finished ones.
    return !paused_ && (main_.sounding() || !oneShots_.empty());
}

std::vector<std::string> AudioSource::soundingClips() const {
    std::vector<std::string> names;
    if (paused_) return names;
    if (main_.sounding()) names.push_back(main_.clip->name);
    for (const AudioVoice& shot : oneShots_) {
        if (shot.sounding()) names.push_back(shot.clip->name);
    }
    return names;
}

float AudioSource::time() const {
    return static_cast<float>(main_.position);
}

void AudioSource::SetTime(float seconds) {
    if (!main_.sounding()) return;
    // A time past the end is held at the length, so the next Advance ends the sound, or wraps it
    // to 0 when looping.
    main_.position =
        std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_.clip->length()));
    main_.outputState = AudioVoice::OutputState::Idle;  // restart the output at the new place
}

float AudioSource::SafePitch() const {
    return std::isfinite(pitch) ? std::max(0.0f, pitch) : 0.0f;
}

void AudioSource::StartVoice(AudioVoice& voice) {
    if (system_ != nullptr) voice.output = system_->OpenOutput(*voice.clip);
}

bool AudioSource::Advance(AudioVoice& voice, double seconds, bool looping) const {
    if (!voice.sounding()) return false;
    const double length = voice.clip->length();
    voice.position += seconds * SafePitch();
    if (looping && length > 0.0) {
        // The remainder carries over, so loops keep time: 1.9 s plus 0.2 s in a 2 s clip gives 0.1
        // s, not 0. An empty clip skips this branch, where fmod by 0 would give NaN, and ends at
        // once even when looping.
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    return voice.position < length - kEndSlack;
}

void AudioSource::Advance(double realSeconds) {
    if (paused_) return;
    // A fresh voice releases the clip and its output and puts the position back to 0, which is
    // what time() then reports.
    if (!Advance(main_, realSeconds, loop)) main_ = AudioVoice{};
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !Advance(v, realSeconds, false); });
}

void AudioSource::SyncOutput(Vec3 listenerPosition) {
    if (system_ == nullptr) return;
    // With the listener at x = 0, the object at x = 8 and a blend of 0.25, the sound is placed at
    // x = 2; a blend of 0 puts it at the ears.
    const float blend = std::min(Finite(spatialBlend, 1.0f), 1.0f);
    // A partly spatial source is heard from part of the way between the ears and the object.
    const Vec3 position = listenerPosition + blend * (transform().position() - listenerPosition);
    const float gain = Finite(volume, 0.0f);
    const auto heard = [&](const AudioVoice& v) {
        return v.sounding() ? gain * system_->ClipGain(group, *v.clip) : 0.0f;
    };
    SyncVoice(main_, position, heard(main_), loop);
    // Scales multiply: volume 0.5, group gain 0.8 and volumeScale 0.5 give 0.2.
    for (AudioVoice& v : oneShots_) SyncVoice(v, position, heard(v) * v.volumeScale, false);
}

void AudioSource::SyncVoice(AudioVoice& voice, Vec3 position, float gain, bool looping) {
    if (!voice.output) return;
    AlSource& out = *voice.output;
    out.SetPosition(position);
    const float nearest = Finite(minDistance, 1.0f);
    // The far distance is never below the near one: 10 and 5 are sent as 10 and 10.
    out.SetDistances(nearest, std::max(nearest, Finite(maxDistance, 500.0f)));
    out.SetGain(gain);
    out.SetLooping(looping);
    const float p = SafePitch();
    // Pitch 0 is treated as a pause and is not sent to the device; the clock stands still then as
    // well, because Advance adds 0.
    const bool hold = paused_ || p <= 0.0f;
    if (!hold) out.SetPitch(p);
    if (hold && voice.outputState == AudioVoice::OutputState::Playing) {
        out.Pause();
        voice.outputState = AudioVoice::OutputState::Held;
    } else if (!hold && voice.outputState != AudioVoice::OutputState::Playing) {
        // Idle and Held voices both start from the game's clock rather than from where the device
        // stopped, so any drift between the two ends here.
        out.PlayFrom(static_cast<float>(voice.position));
        voice.outputState = AudioVoice::OutputState::Playing;
    }
}

int AudioSource::deviceVoiceCount() const {
    int n = main_.output ? 1 : 0;
    for (const AudioVoice& v : oneShots_) n += v.output ? 1 : 0;
    return n;
}

bool AudioSource::HasOneShot(std::uint64_t serial) const {
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const AudioVoice& v) { return v.serial == serial; });
}

void AudioSource::CutOneShot(std::uint64_t serial) {
    std::erase_if(oneShots_, [&](const AudioVoice& v) { return v.serial == serial; });
}

// Clips and positions stay; only the outputs go, as they must not outlive the device.
void AudioSource::DetachFromSystem() {
    system_ = nullptr;
    main_.output.reset();
    for (AudioVoice& v : oneShots_) v.output.reset();
}

}  // namespace engine
