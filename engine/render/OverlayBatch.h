#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// Screen-space triangles drawn over the 3D view, in the order given. The interface fills it
/// each frame before the renderer draws; the renderer clears it after drawing.
struct OverlayBatch {
    struct Vertex {
        Vec2 position;  // [px], origin at the top-left of the drawable
        Vec2 uv;        // [0..1], v = 0 at the top of the texture
        Vec4 color;
    };
    struct Draw {
        std::shared_ptr<Texture> texture;  // null: plain colour
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Scissor rectangle [(x, y, width, height) px]; a width below 0 means none.
        Vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Draw> draws;

    void Clear() {
        vertices.clear();
        indices.clear();
        draws.clear();
    }
};

}  // namespace engine
