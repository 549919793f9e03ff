#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerScript;

/// The magic student's spell: it flies straight ahead, and sends the player it reaches to
/// detention. A spell that misses is gone 30 s after the throw.
class MagicScript : public engine::Component {
public:
    static constexpr float kLifeSeconds = 30.0f;

    std::string_view TypeName() const override { return "MagicScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Flight speed [units/s].
    float speed = 0.0f;
    /// Seconds of flight left.
    float lifeSpan = 0.0f;
    /// Its own body, taken at start.
    engine::Ref<engine::Rigidbody> rb;
    /// Set by the thrower.
    engine::Ref<PlayerScript> playerScrpt;

private:
    void Fly();
    void Vanish();
};

}  // namespace game
