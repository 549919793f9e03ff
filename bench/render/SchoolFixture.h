#pragma once

#include <memory>
#include <vector>

#include "engine/core/Context.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/Texture.h"

namespace engine::bench {

/// A pixel-art texture: a base colour with seeded per-pixel noise and a darker grid, like the
/// generated wall and floor tiles. `alpha` cuts a rounded figure out of it (sprites).
std::shared_ptr<Texture> PixelTexture(const char* name, int size, Vec3 base, unsigned seed,
                                      bool figure = false);

/// Registers and loads "BenchSchool": a school-sized level of 10-unit tiles (corridors, rooms,
/// walls 10 high, floor and ceiling; about 2,500 triangles in a few materials) with a sky,
/// twelve character sprites and a camera at height 5.
void LoadSchoolFixture(Context& context);

/// Turns the camera a little and the sprites to face it: one frame's worth of game motion.
void MoveSchoolFixture(Context& context, int frame);

/// A heads-up display like the game's: counters, item slots, a stamina bar, text as glyph
/// quads from one atlas; about 120 quads in a few draws.
class HudFixture {
public:
    HudFixture();
    void Fill(OverlayBatch& overlay, int width, int height) const;

private:
    std::shared_ptr<Texture> atlas_;
    std::shared_ptr<Texture> slots_;
};

}  // namespace engine::bench
