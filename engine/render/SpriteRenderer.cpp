/*
 * Turns a sprite's pixel rectangle, pivot and pixels per unit into the world corners and texture
 * coordinates of a quad. WorldCorners and CornerUvs take the rectangle from PixelRect and use one
 * corner order, so entry i of one belongs to entry i of the other. WorldBounds boxes the same
 * corners, which is what visibility tests use.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

/// The sprite's rectangle in texture pixels; an empty one means the whole texture.
Vec4 PixelRect(const Sprite& sprite) {
    if (sprite.rect.z > 0.0f && sprite.rect.w > 0.0f) return sprite.rect;
    if (sprite.texture) {
        return {0.0f, 0.0f, static_cast<float>(sprite.texture->width),
                static_cast<float>(sprite.texture->height)};
    }
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

}  // namespace

void SpriteRenderer::Inspect(Inspector& in) {
    in.ReadOnly("sprite", sprite);
    in.Field("color", color);
    in.Field("flipX", flipX);
    in.Field("flipY", flipY);
    in.ReadOnly("material", material);
}

void SpriteRenderer::OnEnable() {
    context().renderer->Add(*this);
}

void SpriteRenderer::OnDisable() {
    context().renderer->Remove(*this);
}

bool SpriteRenderer::WorldCorners(std::array<Vec3, 4>& corners) const {
    if (!sprite) return false;
    const Vec4 rect = PixelRect(*sprite);
    // Zero or less falls back to the field's default, which also keeps the divisions below valid.
    const float ppu = sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
    const float w = rect.z / ppu;
    const float h = rect.w / ppu;
    if (w <= 0.0f || h <= 0.0f) return false;
    // A 200 by 100 pixel rectangle at 100 pixels per unit with a centred pivot gives w 2, h 1,
    // left -1 and bottom -0.5, so the pivot lands on the transform's origin.
    const float left = -sprite->pivot.x * w;
    const float bottom = -sprite->pivot.y * h;
    const Mat4 m = transform().localToWorldMatrix();
    const Vec3 local[4] = {
        {left, bottom, 0}, {left, bottom + h, 0}, {left + w, bottom + h, 0}, {left + w, bottom, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * Vec4(local[i], 1.0f));
    return true;
}

std::array<Vec2, 4> SpriteRenderer::CornerUvs() const {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
        const Vec4 rect = PixelRect(*sprite);
        const float tw = static_cast<float>(sprite->texture->width);
        const float th = static_cast<float>(sprite->texture->height);
        u0 = rect.x / tw;
        u1 = (rect.x + rect.z) / tw;
        v0 = rect.y / th;  // the rectangle's top row
        v1 = (rect.y + rect.w) / th;
    }
    // Flipping swaps coordinates, not corners, so the quad's place and bounds stay the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    return {Vec2(u0, v1), Vec2(u0, v0), Vec2(u1, v0), Vec2(u1, v1)};
}

bool SpriteRenderer::WorldBounds(Vec3& boxMin, Vec3& boxMax) const {
    std::array<Vec3, 4> corners;
    if (!WorldCorners(corners)) return false;
    // Starts from a real corner, as starting from zero would stretch the box to the world origin.
    boxMin = boxMax = corners[0];
    for (const Vec3& c : corners) {
        boxMin = glm::min(boxMin, c);
        boxMax = glm::max(boxMax, c);
    }
    return true;
}

}  // namespace engine
