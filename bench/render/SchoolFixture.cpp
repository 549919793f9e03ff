/*
 * Builds a repeatable workload for the renderer: a level, its movement and an interface layer.
 * PixelTexture computes the images in memory from a seed, so no asset files are read here.
 * LoadSchoolFixture has to run first, because MoveSchoolFixture finds the camera and the
 * characters by the names given there and does nothing without the camera. HudFixture is
 * independent of the scene: it keeps two textures and appends quads to an overlay whenever Fill is
 * called.
 */
#include "SchoolFixture.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"

namespace engine::bench {

namespace {

constexpr int kTiles = 12;  // the school is 12 x 12 tiles of 10 units
constexpr float kTile = 10.0f;

std::shared_ptr<Material> TiledMaterial(const char* name, Vec3 base, unsigned seed) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->texture = PixelTexture(name, 64, base, seed);
    m->tiling = Vec2(0.1f);
    return m;
}

/// Walls along the tile grid: every other row and column is a corridor; rooms get a door gap.
void AddWalls(StaticBatch& batch, const std::shared_ptr<Material>& wall) {
    const float extent = kTiles * kTile;
    const float half = extent * 0.5f;
    // Walls stand on every third grid line: i = 0, 3, 6, 9, 12 gives -60, -30, 0, 30, 60. The test
    // on i keeps the outer ring closed, while inner lines stay open at tiles 1, 4, 7 and 10.
    for (int i = 0; i <= kTiles; i += 3) {
        const float line = -half + static_cast<float>(i) * kTile;
        for (int j = 0; j < kTiles; ++j) {
            if (j % 3 == 1 && i > 0 && i < kTiles) continue;  // doorways
            const float along = -half + (static_cast<float>(j) + 0.5f) * kTile;
            batch.AddBox(wall, {line, 5, along}, {1, 10, kTile});
            batch.AddBox(wall, {along, 5, line}, {kTile, 10, 1});
        }
    }
    // Pillars and lockers fill the corridors with small boxes.
    for (int i = 0; i < 60; ++i) {
        // The remainders place the boxes without a random source, so the layout is the same in
        // every run: i = 1 picks tile 1 in x and 5 in z, which puts the box at -42 and -2.
        const float x = -half + 5.0f + static_cast<float>((i * 37) % kTiles) * kTile;
        const float z = -half + 5.0f + static_cast<float>((i * 53) % kTiles) * kTile;
        batch.AddBox(wall, {x + 3.0f, 2, z + 3.0f}, {1.5f, 4, 1.5f});
    }
}

}  // namespace

std::shared_ptr<Texture> PixelTexture(const char* name, int size, Vec3 base, unsigned seed,
                                      bool figure) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = t->height = size;
    t->pixels.resize(static_cast<std::size_t>(size * size) * 4);
    unsigned state = seed * 2654435761u + 1u;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The generator relies on unsigned wrap-around. Only the top 8 bits are used, as the
            // low bits of such a sequence repeat quickly; they scale the colour by 0.85 to 1.
            state = state * 1664525u + 1013904223u;
            const float noise = 0.85f + 0.15f * static_cast<float>(state >> 24) / 255.0f;
            const float grid = (x % 16 == 0 || y % 16 == 0) ? 0.7f : 1.0f;
            const Vec3 c = glm::clamp(base * noise * grid, 0.0f, 1.0f) * 255.0f;
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.5f;
            // An ellipse around the centre, reaching about 0.35 of the image sideways and 0.48 up
            // and down: on 64 pixels roughly 45 wide and 61 high.
            const bool inside = !figure || dx * dx * 4.0f + dy * dy * 2.2f < 0.5f;
            std::uint8_t* p = &t->pixels[static_cast<std::size_t>(y * size + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = inside ? 255 : 0;
        }
    }
    t->version = 1;
    return t;
}

void LoadSchoolFixture(Context& context) {
    context.scenes.Register("BenchSchool", [](Context& ctx) {
        StaticBatch batch;
        const float half = kTiles * kTile * 0.5f;
        auto floor = TiledMaterial("Floor", {0.55f, 0.5f, 0.45f}, 1);
        auto ceiling = TiledMaterial("Ceiling", {0.9f, 0.9f, 0.85f}, 2);
        auto wall = TiledMaterial("Wall", {0.75f, 0.7f, 0.55f}, 3);
        for (int x = 0; x < kTiles; ++x) {
            for (int z = 0; z < kTiles; ++z) {
                const Vec3 corner{-half + static_cast<float>(x) * kTile, 0,
                                  -half + static_cast<float>(z) * kTile};
                batch.AddQuad(floor, corner, {kTile, 0, 0}, {0, 0, kTile});
                // The second edge runs back along z, which reverses the winding against the
                // floor's; starting one tile further on keeps the quad above the same tile.
                batch.AddQuad(ceiling, corner + Vec3(0, 10, kTile), {kTile, 0, 0}, {0, 0, -kTile});
            }
        }
        AddWalls(batch, wall);
        batch.Build(ctx, "School");

        auto sky = std::make_shared<Material>();
        sky->name = "Sky";
        sky->texture = PixelTexture("Sky", 128, {0.45f, 0.6f, 0.95f}, 4);
        ctx.scenes.renderSettings().skybox = sky;

        for (int i = 0; i < 12; ++i) {
            GameObject& o = ctx.world.CreateObject("Character" + std::to_string(i));
            // Twelve steps of 0.52 radians make 6.24, just short of a full turn, so the characters
            // form a ring of radius 30 around x = 10, z = 20.
            const float angle = static_cast<float>(i) * 0.52f;
            o.transform().SetPosition(
                {std::cos(angle) * 30.0f + 10.0f, 4.0f, std::sin(angle) * 30.0f + 20.0f});
            auto& r = o.AddComponent<SpriteRenderer>();
            r.sprite = std::make_shared<Sprite>();
            r.sprite->texture =
                PixelTexture("Character", 64, {0.9f, 0.4f + 0.04f * static_cast<float>(i), 0.3f},
                             10u + static_cast<unsigned>(i), true);
            r.sprite->pixelsPerUnit = 8.0f;
        }

        GameObject& camera = ctx.world.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({-15, 5, -15});
        camera.AddComponent<Camera>();
    });
    context.scenes.LoadNow("BenchSchool");
}

void MoveSchoolFixture(Context& context, int frame) {
    GameObject* camera = context.world.Find("Main Camera");
    if (camera == nullptr) return;
    // The angle comes from the frame number and not from the last angle, so a given frame has the
    // same view in every run. It swings between 15 and 55, one cycle taking about 628 frames.
    camera->transform().SetEulerAngles(
        {0, 35.0f + 20.0f * std::sin(static_cast<float>(frame) * 0.01f), 0});
    // Read after the camera has turned. The sprites share this one rotation, so they stand
    // parallel to the view instead of each aiming at the camera's position.
    const Quat facing = camera->transform().rotation();
    for (int i = 0; i < 12; ++i) {
        if (GameObject* o = context.world.Find("Character" + std::to_string(i)))
            o->transform().SetRotation(facing);
    }
}

HudFixture::HudFixture()
    : atlas_(PixelTexture("Glyphs", 128, {1, 1, 1}, 20, true)),
      slots_(PixelTexture("Slots", 32, {0.3f, 0.3f, 0.35f}, 21)) {}

void HudFixture::Fill(OverlayBatch& overlay, int width, int height) const {
    const auto quad = [&](Vec2 at, Vec2 size, Vec4 uv, Vec4 color) {
        const auto base = static_cast<std::uint32_t>(overlay.vertices.size());
        overlay.vertices.push_back({at, {uv.x, uv.y}, color});
        overlay.vertices.push_back({at + Vec2(size.x, 0), {uv.z, uv.y}, color});
        overlay.vertices.push_back({at + size, {uv.z, uv.w}, color});
        overlay.vertices.push_back({at + Vec2(0, size.y), {uv.x, uv.w}, color});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) overlay.indices.push_back(base + i);
    };
    // Covers the indices from `first` to the end of the list, so it must follow the quads it
    // draws, and `first` must be taken anew before the next group.
    const auto draw = [&](std::shared_ptr<Texture> texture, std::uint32_t first) {
        overlay.draws.push_back({std::move(texture), first,
                                 static_cast<std::uint32_t>(overlay.indices.size()) - first});
    };
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    // Starting at 0 presumes that the overlay's index list is empty on entry; nothing here clears
    // it.
    std::uint32_t first = 0;
    quad({10, 10}, {300, 40}, Vec4(0), {0, 0, 0, 0.5f});  // counter panel
    quad({screen.x - 230, screen.y - 60}, {220 * 0.8f, 20}, Vec4(0),
         {0.2f, 0.9f, 0.3f, 1});  // stamina
    draw(nullptr, first);
    first = static_cast<std::uint32_t>(overlay.indices.size());
    for (int i = 0; i < 3; ++i)
        quad({screen.x * 0.5f - 120 + static_cast<float>(i) * 80, screen.y - 80}, {70, 70},
             {0, 0, 1, 1}, Vec4(1));
    draw(slots_, first);
    first = static_cast<std::uint32_t>(overlay.indices.size());
    // Two lines of text: the counter and a caption.
    for (int i = 0; i < 110; ++i) {
        // The atlas is read as 16 columns by 8 rows: i = 20 gives u = 4/16 and v = 1/8. With 128
        // cells, the 110 glyphs use none twice.
        const float u = static_cast<float>(i % 16) / 16.0f,
                    v = static_cast<float>((i / 16) % 8) / 8.0f;
        // The first 30 glyphs end at x = 290, inside the counter panel, which reaches 310.
        const Vec2 at = i < 30 ? Vec2(20 + static_cast<float>(i) * 9.0f, 20)
                               : Vec2(200 + static_cast<float>(i - 30) * 11.0f, screen.y - 140);
        quad(at, {9, 16}, {u, v, u + 1.0f / 16, v + 1.0f / 8}, Vec4(1));
    }
    draw(atlas_, first);
}

}  // namespace engine::bench
