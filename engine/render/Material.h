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
};

}  // namespace engine
