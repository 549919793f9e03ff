/*
 * Describes a box to the physics world by copying its current size into a fresh ColliderShape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Inspector.h"

namespace engine {

void BoxCollider::Inspect(Inspector& in) {
    Collider::Inspect(in);
    in.Field("size", size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size;
    return s;
}

}  // namespace engine
