/*
 * Describes a mesh collider by a raw pointer; the shared_ptr member keeps ownership.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh.get();
    return s;
}

}  // namespace engine
