#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AILocationSelectorScript;
struct Roaming;

/// Reduzu roams the whole school. Touching it ties the player up: the player's side does that,
/// with the source and the clip held here.
class ReduzuScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ReduzuScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Ref<engine::AudioSource> audioDevice;
    /// Played by the player controller on contact.
    std::shared_ptr<engine::AudioClip> aud_Tie;
    /// The marker the wander-point picker moves.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    /// Seconds before a stop may give a new destination.
    float coolDown = 0.0f;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;

    void Wander();

private:
    Roaming Roam();
};

}  // namespace game
