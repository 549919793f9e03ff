#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AILocationSelectorScript;

/// The roaming the added characters share: a new place anywhere in the school whenever the
/// character has nearly stopped and its cool-down has run out.
struct Roaming {
    /// The character that roams, for the messages about missing references.
    const engine::Component& owner;
    const engine::Ref<AILocationSelectorScript>& wanderer;
    const engine::Ref<engine::GameObject>& wanderTarget;
    const engine::Ref<engine::NavMeshAgent>& agent;
    float& coolDown;

    /// Picks a new place, heads there, and holds it for a second.
    void Wander() const;
    /// Every frame.
    void CountDown(float dt) const;
    /// In a physics step: a new place once nearly stopped and cooled down.
    void Step() const;
};

}  // namespace game
