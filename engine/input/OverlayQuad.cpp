/*
 * Appends a rectangle to an overlay batch as four vertices and two triangles, reusing the last
 * draw where it can to keep the number of draws down.
 */
#include "engine/input/OverlayQuad.h"

#include <cstdint>

namespace engine {

void AddOverlayQuad(OverlayBatch& batch, Vec2 min, Vec2 max, Vec4 color) {
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.push_back({{min.x, min.y}, {0.0f, 0.0f}, color});
    batch.vertices.push_back({{max.x, min.y}, {1.0f, 0.0f}, color});
    batch.vertices.push_back({{max.x, max.y}, {1.0f, 1.0f}, color});
    batch.vertices.push_back({{min.x, max.y}, {0.0f, 1.0f}, color});
    const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    // Indices count from the batch's start: with 8 vertices already there, these are 8, 9, 10 and
    // 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(first + i);

    // A draw covers one unbroken run of indices, so it can grow only if it ends where the new ones
    // begin. A negative clip.z marks a draw without clipping.
    const bool extend = !batch.draws.empty() && !batch.draws.back().texture &&
                        batch.draws.back().clip.z < 0.0f &&
                        batch.draws.back().firstIndex + batch.draws.back().indexCount == firstIndex;
    if (extend) {
        batch.draws.back().indexCount += 6;
        return;
    }
    OverlayBatch::Draw draw;
    draw.firstIndex = firstIndex;
    draw.indexCount = 6;
    batch.draws.push_back(draw);
}

}  // namespace engine
