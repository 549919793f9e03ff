#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

/// A static triangle mesh (level geometry). Rays hit both faces of its triangles; as a trigger
/// it overlaps only what touches its surface, never what is wholly inside.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;

    std::string_view TypeName() const override { return "MeshCollider"; }
    ColliderShape Shape() const override;
};

}  // namespace engine
