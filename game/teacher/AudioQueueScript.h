#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/teacher/VoiceQueue.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// A voice-line queue on one audio source: each clip starts once the one before has finished.
/// It holds 100 clips; one queued while it is full is dropped.
class AudioQueueScript : public engine::Component {
public:
    static constexpr int kSlots = 100;

    std::string_view TypeName() const override { return "AudioQueueScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// Its own source, taken at start.
    engine::Ref<engine::AudioSource> audioDevice;
    /// Clips waiting.
    int audioInQueue = 0;
    /// The head is slot 0.
    std::array<std::shared_ptr<engine::AudioClip>, kSlots> audioQueue{};

    void QueueAudio(std::shared_ptr<engine::AudioClip> sound);
    void PlayQueue();
    void UnqueueAudio();
    /// Forgets what waits; a clip already sounding plays on.
    void ClearAudioQueue();

private:
    VoiceQueue<kSlots> Queue();
};

}  // namespace game
