/*
 * Plays queued clips one after another: an update starts the head clip once the source is silent
 * and the count is above zero. Queue changes go through a helper built from the slot array and the
 * count.
 */
#include "game/teacher/AudioQueueScript.h"

#include <utility>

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
    // Replaces whatever source was set before with the one on this object.
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
}

void AudioQueueScript::Update() {
    if (audioDevice && !audioDevice->isPlaying() && audioInQueue > 0) PlayQueue();
}

VoiceQueue<AudioQueueScript::kSlots> AudioQueueScript::Queue() {
    return {audioQueue, audioInQueue};
}

void AudioQueueScript::QueueAudio(std::shared_ptr<engine::AudioClip> sound) {
    Queue().Queue(std::move(sound));
}

void AudioQueueScript::PlayQueue() {
    // Silence and a filled queue are checked in Update, not here, so a direct call skips both
    // tests.
    Queue().PlayHead(audioDevice.get());
}

void AudioQueueScript::UnqueueAudio() {
    Queue().Unqueue();
}

void AudioQueueScript::ClearAudioQueue() {
    Queue().Clear();
}

}  // namespace game
