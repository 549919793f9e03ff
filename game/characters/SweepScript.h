#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AILocationSelectorScript;

/// The sweeper. It waits at home, then every two to three minutes sets out through the halls,
/// four hall points one after the other, and comes back. It only moves and makes the noise:
/// the player and the pushable characters notice its name on contact and ride along on its
/// velocity themselves.
class SweepScript : public engine::Component {
public:
    /// Destinations started per outing; the last is never walked to, it turns home instead.
    static constexpr int kWandersPerOuting = 5;

    std::string_view TypeName() const override { return "SweepScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// The marker the location selector moves.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    /// Before a stop may start the next destination [s].
    float coolDown = 0.0f;
    /// Until the next outing [s].
    float waitTime = 0.0f;
    /// Destinations started in this outing.
    int wanders = 0;
    /// An outing is under way.
    bool active = false;
    /// Where it stood at start: home.
    engine::Vec3 origin{0.0f};
    /// On contact with the player or a character.
    std::shared_ptr<engine::AudioClip> aud_Sweep;
    /// As an outing begins.
    std::shared_ptr<engine::AudioClip> aud_Intro;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;
    /// Its own source, taken at start.
    engine::Ref<engine::AudioSource> audioDevice;

    /// Heads for a new hall point.
    void Wander();
    /// Heads home and starts the next wait.
    void GoHome();

private:
    bool Stopped() const;
    void SetOut();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    float NewWait();
};

}  // namespace game
