#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box, `size` its full extents in local units.
class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    std::string_view TypeName() const override { return "BoxCollider"; }
    void Inspect(Inspector& inspector) override;
    ColliderShape Shape() const override;
};

}  // namespace engine
