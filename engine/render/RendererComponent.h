#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

/// The base of everything drawn in the 3D view: mesh and sprite renderers.
class RendererComponent : public Component {
public:
    /// How it is drawn. A mesh without one is plain white; for a sprite it is optional (its
    /// colour multiplies the tint, `unlit` ignores the ambient light).
    std::shared_ptr<Material> material;

    /// Seen by an enabled camera right now: enabled on an active object, something to draw,
    /// inside that camera's view volume (far clip included) and on a layer its culling mask
    /// draws. Walls in between do not hide it. Answered from the frustum, so it holds in
    /// headless runs too.
    bool isVisible() const;

    /// The world-space box around what it draws; false when it has nothing to draw.
    virtual bool WorldBounds(Vec3& boxMin, Vec3& boxMax) const = 0;
};

}  // namespace engine
