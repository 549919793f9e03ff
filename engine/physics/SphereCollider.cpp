/*
 * Describes a sphere by its unscaled radius; BuildShape later multiplies it by the object's
 * largest scale component.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Inspector.h"

namespace engine {

void SphereCollider::Inspect(Inspector& in) {
    Collider::Inspect(in);
    in.Field("radius", radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    return s;
}

}  // namespace engine
