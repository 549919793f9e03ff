#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

/// A kinematic body: each fixed step, before overlaps are found, its object moves by
/// velocity x 0.02. Makes the colliders of its object (and of its children) bodies for trigger
/// pairs. No gravity, no forces, no contact response.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// World units per second.
    Vec3 velocity{0.0f};
    /// Kept for the game's scenes; every body is kinematic.
    bool isKinematic = true;
    bool useGravity = false;

    std::string_view TypeName() const override { return "Rigidbody"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
