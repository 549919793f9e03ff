#pragma once

#include "engine/core/Math.h"
#include "engine/render/OverlayBatch.h"

namespace engine {

/// Appends an untextured rectangle [px, origin top-left] to the batch, merging it into the
/// previous draw when that one is untextured and unclipped too.
void AddOverlayQuad(OverlayBatch& batch, Vec2 min, Vec2 max, Vec4 color);

}  // namespace engine
