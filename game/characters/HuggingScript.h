#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

/// Lets Zurud Uduve push a rigid body: while the toy touches it, the body takes the toy's
/// velocity (and a tenth of its own), and keeps it for a second after the last touch unless
/// something leaves its volume first.
class HuggingScript : public engine::Component {
public:
    /// How long a push outlasts the last contact [s].
    static constexpr float kHoldSeconds = 1.0f;

    std::string_view TypeName() const override { return "HuggingScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Its own body, taken at start.
    engine::Ref<engine::Rigidbody> rb;
    /// The velocity the push imposes [units/s].
    engine::Vec3 otherVelocity{0.0f};
    /// Being pushed now.
    bool inZerur = false;
    /// Seconds before the push lapses without a new contact.
    float failSave = 0.0f;
};

}  // namespace game
