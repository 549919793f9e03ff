/*
 * Lets callers switch scene objects and sounds without testing the reference first, since each
 * function does so itself.
 */
#include "game/Switches.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

void Stop(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Stop();
}

void PlayLooped(const engine::Ref<engine::AudioSource>& source,
                std::shared_ptr<engine::AudioClip> clip) {
    if (!source) return;
    // The clip and the loop flag are set before Play so that it starts with both; they stay on the
    // source afterwards.
    source->clip = std::move(clip);
    source->loop = true;
    source->Play();
}

}  // namespace game
