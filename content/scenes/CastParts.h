#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include "engine/core/Math.h"

namespace engine {
class CapsuleCollider;
class NavMeshAgent;
class SpriteRenderer;
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace game {

// Small parts every cast builder uses.

/// The object's component of this kind, added if it has none: a level may have made it.
template <class T>
T& ComponentOn(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

/// A source heard the same everywhere: music, voices and the controller's own sounds.
engine::AudioSource& FlatSource(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip,
                                bool loop, engine::AudioGroup group);

/// A character's navigation agent with the school's agent size, at `speed`.
engine::NavMeshAgent& CharacterAgent(engine::GameObject& character, float speed);

/// An upright capsule volume `height` tall from the object's origin: a character's touch.
engine::CapsuleCollider& TouchVolume(engine::GameObject& character, float radius, float height);

/// A child "Sprite" that shows `sprite` turned to the camera, `offset` from the character (its
/// feet are the sprite's pivot).
engine::SpriteRenderer& FacingSprite(engine::GameObject& character,
                                     std::shared_ptr<engine::Sprite> sprite,
                                     engine::Vec3 offset = engine::Vec3{0.0f});

}  // namespace game
