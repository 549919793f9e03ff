#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

/// Plays clips at its object's position. Runs on real time: the game's time scale never pauses
/// or speeds it. `isPlaying` covers the clip and every one-shot; nothing plays on an inactive
/// object, and deactivating the object stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::string_view TypeName() const override { return "AudioSource"; }
    void Inspect(Inspector& in) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AudioClip> clip;
    /// [Limits: 0..1]
    float volume = 1.0f;
    /// Playback speed; 0 holds the sound silently [Limits: >= 0].
    float pitch = 1.0f;
    bool loop = false;
    /// Plays the clip each time the source becomes active and enabled.
    bool playOnAwake = false;
    /// 0: heard the same everywhere (interface, music); 1: placed at the object [Limits: 0..1].
    float spatialBlend = 1.0f;
    /// Full volume up to this distance, then falls off with distance [world units].
    float minDistance = 1.0f;
    /// No further fall-off beyond this distance [world units].
    float maxDistance = 500.0f;
    AudioGroup group = AudioGroup::Effects;

    /// Starts the clip from its beginning; one-shots keep sounding.
    void Play();
    /// Plays `oneShot` on top of whatever sounds, at `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    /// Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    /// The clip or any one-shot sounds, and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Seconds into the clip [s]; 0 when it is not sounding.
    float time() const;
    void SetTime(float seconds);
    /// One-shots sounding now.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    /// The names of the clip and the one-shots sounding now, the clip first: what a listener
    /// hears, for tests and scripts.
    std::vector<std::string> soundingClips() const;
    /// Sounds that reach the device now (0 on the null device).
    int deviceVoiceCount() const;

    // Driven by the AudioSystem.
    void Advance(double realSeconds);
    void SyncOutput(Vec3 listenerPosition);
    bool HasOneShot(std::uint64_t serial) const;
    void CutOneShot(std::uint64_t serial);
    void DetachFromSystem();

private:
    AudioSystem* System();
    bool Advance(AudioVoice& voice, double seconds, bool looping) const;
    void StartVoice(AudioVoice& voice);
    void SyncVoice(AudioVoice& voice, Vec3 position, float gain, bool looping);
    float SafePitch() const;

    AudioSystem* system_ = nullptr;
    AudioVoice main_;
    std::vector<AudioVoice> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
