/*
 * Writes each rectangle as four vertices and six indices at the end of the batch, and opens a new
 * draw only when the quad cannot join the last one.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

namespace engine {

void UiPainter::Quad(const UiRect& r, Vec4 color, const std::shared_ptr<Texture>& texture, Vec4 uv,
                     Vec4 clip) {
    // Written so that NaN sizes or places from bad scene values draw nothing.
    if (!(r.width > 0.0f && r.height > 0.0f && color.a > 0.0f)) return;
    // A size above zero can still be infinite, or overflow once added to the corner, so all four
    // edges are checked.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom()))
        return;
    auto& draws = batch_.draws;
    // Only the last draw may grow, which keeps the quads in call order. The index test starts a
    // new draw if other code has added indices to the batch since, as a draw covers one unbroken
    // run.
    if (draws.empty() || draws.back().texture != texture || draws.back().clip != clip ||
        draws.back().firstIndex + draws.back().indexCount != batch_.indices.size()) {
        OverlayBatch::Draw d;
        d.texture = texture;
        d.firstIndex = static_cast<std::uint32_t>(batch_.indices.size());
        d.clip = clip;
        draws.push_back(d);
    }
    const auto base = static_cast<std::uint32_t>(batch_.vertices.size());
    batch_.vertices.push_back({{r.x, r.y}, {uv.x, uv.y}, color});
    batch_.vertices.push_back({{r.right(), r.y}, {uv.z, uv.y}, color});
    batch_.vertices.push_back({{r.right(), r.bottom()}, {uv.z, uv.w}, color});
    batch_.vertices.push_back({{r.x, r.bottom()}, {uv.x, uv.w}, color});
    // Indices count from the start of the batch: after 8 vertices the triangles are 8, 9, 10 and
    // 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch_.indices.push_back(base + i);
    draws.back().indexCount += 6;
}

}  // namespace engine
