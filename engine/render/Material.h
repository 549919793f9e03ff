#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a surface is drawn: a texture tinted by a colour. Shared asset.
struct Material {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Texture repeats per world unit along the surface (level tiles are 10 units).
    Vec2 tiling{1.0f, 1.0f};
    /// Ignores the ambient light (signs, skies).
    bool unlit = false;
    bool transparent = false;
    /// Draws the back faces too (thin walls, fences, quads seen from both sides).
    bool doubleSided = false;
    /// Fragments whose alpha falls below this are dropped, so cut-out pixel art needs no
    /// sorting [Limits: 0..1]; 0 keeps every fragment.
    float alphaCutoff = 0.5f;
};

}  // namespace engine
