#include "game/teacher/AudioQueueScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace game {

void AudioQueueScript::Inspect(engine::Inspector& in) {
    in.Field("audioDevice", audioDevice);
    in.Field("audioInQueue", audioInQueue);
    in.Field("audioQueue", audioQueue);
    in.Operation("PlayQueue", this, &AudioQueueScript::PlayQueue);
    in.Operation("UnqueueAudio", this, &AudioQueueScript::UnqueueAudio);
    in.Operation("ClearAudioQueue", this, &AudioQueueScript::ClearAudioQueue);
}

void AudioQueueScript::Start() {
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
}

void AudioQueueScript::Update() {
    if (audioDevice && !audioDevice->isPlaying() && audioInQueue > 0) PlayQueue();
}

void AudioQueueScript::QueueAudio(std::shared_ptr<engine::AudioClip> sound) {
    if (audioInQueue >= kSlots) return;
    audioQueue[static_cast<std::size_t>(audioInQueue)] = std::move(sound);
    ++audioInQueue;
}

void AudioQueueScript::PlayQueue() {
    if (audioInQueue <= 0) return;
    if (audioDevice) audioDevice->PlayOneShot(audioQueue[0]);
    UnqueueAudio();
}

void AudioQueueScript::UnqueueAudio() {
    if (audioInQueue <= 0) return;
    std::move(audioQueue.begin() + 1, audioQueue.begin() + audioInQueue, audioQueue.begin());
    --audioInQueue;
    audioQueue[static_cast<std::size_t>(audioInQueue)] = nullptr;
}

void AudioQueueScript::ClearAudioQueue() {
    audioInQueue = 0;
}

}  // namespace game
