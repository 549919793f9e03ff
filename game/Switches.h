#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// Scenes may leave any of these out: an empty reference does nothing.

void Show(const engine::Ref<engine::GameObject>& object, bool shown);
/// Whether the object is set and active itself.
bool Shown(const engine::Ref<engine::GameObject>& object);
void Play(const engine::Ref<engine::AudioSource>& source);
void Stop(const engine::Ref<engine::AudioSource>& source);
/// Makes `clip` the source's own looping clip and starts it from the beginning.
void PlayLooped(const engine::Ref<engine::AudioSource>& source,
                std::shared_ptr<engine::AudioClip> clip);

}  // namespace game
