#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
class NavMeshAgent;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AILocationSelectorScript;
struct Roaming;

/// The magic student roams the school until it has seen the player for half a second without
/// a break, then stands, winds up and throws a spell at them, and rests 25 s before the next.
class MagicStudentHelper : public engine::Component {
public:
    /// Unbroken sight before a throw [s].
    static constexpr float kWatchSeconds = 0.5f;
    /// Rest after a throw [s].
    static constexpr float kThrowCooldown = 25.0f;
    static constexpr float kWindUpSeconds = 0.4f;
    /// Standing after the throw [s].
    static constexpr float kFollowThroughSeconds = 0.6f;

    std::string_view TypeName() const override { return "MagicStudentHelper"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Ref<engine::SpriteRenderer> spriteRend;
    std::shared_ptr<engine::Sprite> startThrowingMagic;
    std::shared_ptr<engine::Sprite> throwMagic;
    std::shared_ptr<engine::Sprite> normalSp;
    /// The spell it throws.
    engine::Template magicObject;
    /// Set in a physics step that sees the player while a throw is allowed.
    bool seesPlayer = false;
    /// Seconds of unbroken sight.
    float timeSeenPlayer = 0.0f;
    engine::Ref<engine::GameObject> player;
    /// The marker the wander-point picker moves.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    engine::Ref<engine::AudioSource> audioDevice;
    std::shared_ptr<engine::AudioClip> aud_Throw;
    /// Seconds before a stop may give a new destination.
    float coolDown = 0.0f;
    /// Seconds before it may throw again; never below 0.
    float magicCooldown = 0.0f;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;

    void Wander();
    /// Winds up, throws a spell at the player, stands a moment and walks on.
    engine::Routine ThrowMagic();

private:
    Roaming Roam();
    void Watch(float dt);
    void StartThrow();
    void Throw();
    void Show(const std::shared_ptr<engine::Sprite>& picture);
    void Halt(bool stopped);
};

}  // namespace game
