#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AILocationSelectorScript;
class PlayerScript;
struct Roaming;

/// The test agent roams; a player who walks into it is grabbed, carried to one of its spots
/// and let go there, and for 25 s after that it grabs nobody.
class AgentTest : public engine::Component {
public:
    /// How long it grabs nobody after letting go [s].
    static constexpr float kBlockSeconds = 25.0f;

    std::string_view TypeName() const override { return "AgentTest"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerScript> playerScript;
    /// The marker the wander-point picker moves.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    /// Where it carries the player; at least one.
    std::vector<engine::Ref<engine::GameObject>> places;
    /// Seconds before a stop may give a new destination.
    float coolDown = 0.0f;
    /// The spot it is carrying the player to, an index into `places`.
    int numberPoint = 0;
    /// Grabbing is blocked.
    bool coolingDown = false;
    /// Seconds of the block left.
    float coolDownTimer = 0.0f;
    /// Carrying the player now.
    bool takingPlayerToSpot = false;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;

    void Wander();
    /// Picks one of its spots and heads there.
    void GoToSpot();

private:
    Roaming Roam();
    void Grab();
    bool AtSpot() const;
    void LetGo();
    void CountDownBlock(float dt);
};

}  // namespace game
