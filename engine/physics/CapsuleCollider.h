#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along a local axis; `height` is end to end, caps included (at least 2 x radius).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    /// 0 = X, 1 = Y, 2 = Z.
    int direction = 1;

    std::string_view TypeName() const override { return "CapsuleCollider"; }
    void Inspect(Inspector& inspector) override;
    ColliderShape Shape() const override;
};

}  // namespace engine
