#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct ColliderEntry;
}

/// The shape a collider asks for, in its object's local space before the object's scale.
/// PhysicsWorld compares it each step and rebuilds the Bullet shape when it changes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1.0f};      // box: full extents
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule: end to end, caps included
    int direction = 1;    // capsule axis: 0 = X, 1 = Y, 2 = Z
    const CollisionMesh* mesh = nullptr;
    bool upright = false;  // ignores the object's rotation (the character controller)
    bool operator==(const ColliderShape&) const = default;
};

/// The base of every collider. A collider is in the physics world (context().physics) while
/// it is enabled and its object active: enabling and disabling take effect at once for ray
/// casts. Its layer is its object's layer; its pose follows the object's transform.
///
/// Trigger pairs follow the pairing rule of docs/physics-nav.md: a pair needs a trigger on
/// one side and a body on one side (a Rigidbody's object, a character controller's capsule,
/// or an object moved by a navigation agent), never two colliders of one object.
class Collider : public Component {
public:
    ~Collider() override;

    /// No contact response; reports enter, stay and exit instead.
    bool isTrigger = false;
    /// Offset of the shape from the object's origin, in local space.
    Vec3 center{0.0f};

    void OnEnable() override;
    void OnDisable() override;
    void Inspect(Inspector& inspector) override;

    /// The shape this collider wants now.
    virtual ColliderShape Shape() const = 0;
    /// Counts as a body for trigger pairs (see the class comment).
    bool IsBody() const;
    /// In the physics world right now.
    bool registered() const { return entry_ != nullptr; }

protected:
    /// The character controller's capsule is a body by itself.
    virtual bool IsBodyByItself() const { return false; }
    detail::ColliderEntry* entry() const { return entry_; }
    PhysicsWorld* physicsWorld() const { return world_; }

private:
    friend class PhysicsWorld;
    detail::ColliderEntry* entry_ = nullptr;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
