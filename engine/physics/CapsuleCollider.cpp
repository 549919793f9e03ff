/*
 * Describes a capsule to the physics world by its radius, end-to-end height and axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Inspector.h"

namespace engine {

void CapsuleCollider::Inspect(Inspector& in) {
    Collider::Inspect(in);
    in.Field("radius", radius);
    in.Field("height", height);
    in.Field("direction", direction);
}

// Built afresh on each call, so an edited field shows in the next comparison.
ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

}  // namespace engine
