#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/SoundStart.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class AlDevice;
class AlSource;
class AudioListener;
class AudioSource;
class Context;

/// The game's sound: OpenAL Soft when a device opens, otherwise the null device, which keeps
/// the same clock without output (one line to the log says so). Sources advance by the frame's
/// unscaled time, never by the wall clock, so a headless run is reproducible.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Context& context, AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool usingNullDevice() const { return device_ == nullptr; }

    /// [Limits: 0..1] each; clamped.
    void SetMasterVolume(float v);
    void SetMusicVolume(float v);
    void SetEffectsVolume(float v);
    void SetVoiceVolume(float v);
    float masterVolume() const { return master_; }
    float musicVolume() const { return music_; }
    float effectsVolume() const { return effects_; }
    float voiceVolume() const { return voice_; }
    float GroupGain(AudioGroup group) const;
    /// What `clip` is heard at from a source of `group`: spoken lines follow the voice volume.
    float ClipGain(AudioGroup group, const AudioClip& clip) const;
    /// Sounds reaching the device now, across every source (for the debug overlay).
    int deviceVoiceCount() const;

    /// Step 2, before anything reads `isPlaying`: the sounds advance by this frame's real time.
    void PollInput() override;
    /// Step 7, after the camera moved: the device follows sources and the listener.
    void Render() override;

    // Used by AudioSource and AudioListener.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);
    /// A serial for a new one-shot of `source`; cuts the oldest one-shot when the pool is full.
    std::uint64_t ClaimOneShot(AudioSource& source);
    std::uint64_t NextSerial() { return ++serial_; }
    /// A device source playing `clip`; null on the null device or when the device is out of them.
    std::unique_ptr<AlSource> OpenOutput(AudioClip& clip);

    /// Calls `listener` for every sound a source starts, from then on, on the null device too.
    /// The handle removes it; a listener must not add or remove listeners from the call.
    int AddSoundStartListener(SoundStartListener listener);
    void RemoveSoundStartListener(int handle);
    /// Used by AudioSource when it starts `clip`.
    void ReportStart(AudioSource& source, const AudioClip& clip, bool oneShot) const;

private:
    struct OneShotClaim {
        AudioSource* source;
        std::uint64_t serial;
    };

    Vec3 ListenerPosition() const;
    void SyncListener() const;

    Context& context_;
    AudioSettings settings_;
    std::shared_ptr<AlDevice> device_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::deque<OneShotClaim> oneShots_;
    std::uint64_t serial_ = 0;
    std::vector<std::pair<int, SoundStartListener>> startListeners_;
    int nextListenerHandle_ = 0;
    float master_ = 1.0f;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    float voice_ = 1.0f;
};

}  // namespace engine
