#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture drawn as a quad. Shared asset.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// The rectangle in texture pixels [(x, y, width, height)], y from the top.
    Vec4 rect{0.0f};
    /// Pivot as a fraction of the rectangle, (0.5, 0.5) the centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100.0f;
};

}  // namespace engine
