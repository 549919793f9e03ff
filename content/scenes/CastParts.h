#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {
class Context;
class CapsuleCollider;
class NavMeshAgent;
class SpriteRenderer;
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace game {

class AILocationSelectorScript;
struct CastContext;

/// The hearing teacher's wander marker; its builder makes it.
inline constexpr std::string_view wanderMarkerName = "AILocationSelector";

// Small parts every cast builder uses.

/// The object's component of this kind, added if it has none: a level may have made it.
template <class T>
T& ComponentOn(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

/// The level's object named `name`; a missing one is logged, naming `who` needs it and what
/// goes without it, and the wiring goes on.
engine::GameObject* FindInLevel(engine::Context& ctx, std::string_view name, std::string_view who,
                                std::string_view without);

/// A source heard the same everywhere: music, voices and the controller's own sounds.
engine::AudioSource& FlatSource(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip,
                                bool loop, engine::AudioGroup group);

/// A character's navigation agent with the school's agent size, at `speed`.
engine::NavMeshAgent& CharacterAgent(engine::GameObject& character, float speed);

/// A wander marker of the character's own, "<name>_WanderTarget", with a picker over the same
/// points as the hearing teacher's; nothing (logged) before that builder has made its own. Own
/// markers keep the characters' picks apart, and tell the ambience nothing: its sounds follow
/// the hearing teacher's picks alone.
AILocationSelectorScript* Wanderer(const CastContext& cast, const engine::GameObject& character);

/// A character's contact volume: a trigger capsule of `height` standing on its feet, which the
/// player's capsule touches.
engine::CapsuleCollider& ContactVolume(engine::GameObject& character, float radius, float height);

/// A character's picture on a child that turns to the camera; a child the level gave keeps its
/// own renderer.
engine::SpriteRenderer& CharacterLook(const CastContext& cast, engine::GameObject& character,
                                      std::shared_ptr<engine::Sprite> picture);

}  // namespace game
