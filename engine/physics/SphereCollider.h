#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; a non-uniform scale uses its largest component.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::string_view TypeName() const override { return "SphereCollider"; }
    void Inspect(Inspector& inspector) override;
    ColliderShape Shape() const override;
};

}  // namespace engine
