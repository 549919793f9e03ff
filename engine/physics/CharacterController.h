#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule moved by Move(displacement): it slides along colliders by swept tests, so
/// it never passes through a wall whatever the frame time. No gravity, no steps. Its capsule is a
/// body for trigger pairs; the other colliders of its object are not.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    /// End to end, caps included.
    float height = 2.0f;
    /// Moves shorter than this are ignored [world units].
    float minMoveDistance = 0.001f;
    /// Kept between the capsule and what it touches, so the next sweep starts clear.
    float skinWidth = 0.01f;

    std::string_view TypeName() const override { return "CharacterController"; }
    void Inspect(Inspector& inspector) override;
    ColliderShape Shape() const override;

    /// Moves by `displacement` (world units), sliding along what it meets; does nothing while
    /// the controller is disabled or its object inactive. Returns where it touched.
    CollisionFlags Move(Vec3 displacement);
    /// Actual displacement of the last Move / that frame's scaled frame time (0 when it is 0).
    Vec3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

protected:
    bool IsBodyByItself() const override { return true; }

private:
    Vec3 velocity_{0.0f};
    CollisionFlags flags_ = kCollidedNone;
};

}  // namespace engine
