#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Appends quads to an overlay batch, merging neighbours that share a texture and a clip.
class UiPainter {
public:
    /// No clip rectangle.
    static constexpr Vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};

    explicit UiPainter(OverlayBatch& batch) : batch_(batch) {}

    /// `uv` is (u0, v0, u1, v1), v = 0 at the top of the texture; `clip` is (x, y, w, h) [px].
    void Quad(const UiRect& rect, Vec4 color, const std::shared_ptr<Texture>& texture = nullptr,
              Vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f}, Vec4 clip = kNoClip);

    OverlayBatch& batch() { return batch_; }

private:
    OverlayBatch& batch_;
};

}  // namespace engine
