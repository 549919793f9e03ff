#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite as a flat quad in its transform's local XY plane, seen from both sides; the
/// game's Billboard turns the ones that face the camera. Its size is the sprite's rectangle in
/// pixels over its pixels per unit, times the transform's scale.
class SpriteRenderer : public RendererComponent {
public:
    std::shared_ptr<Sprite> sprite;
    /// Multiplies the sprite's pixels; an alpha below 1 draws it blended, after opaque things.
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;

    std::string_view TypeName() const override { return "SpriteRenderer"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;

    bool WorldBounds(Vec3& boxMin, Vec3& boxMax) const override;
    /// Bottom-left, top-left, top-right, bottom-right in world space; false without a sprite.
    bool WorldCorners(std::array<Vec3, 4>& corners) const;
    /// Texture coordinates of the same corners, flips applied.
    std::array<Vec2, 4> CornerUvs() const;
};

}  // namespace engine
