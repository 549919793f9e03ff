#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Frustum.h"

namespace engine {

class Context;

/// What a camera draws behind everything.
enum class CameraClearFlags {
    /// The scene's sky material, or the background colour when the scene has none.
    Skybox,
    SolidColor,
    /// Keeps the colour of cameras drawn before it.
    DepthOnly,
};

constexpr std::array<CameraClearFlags, 3> FieldEnumValues(CameraClearFlags /*unused*/) {
    return {CameraClearFlags::Skybox, CameraClearFlags::SolidColor, CameraClearFlags::DepthOnly};
}

/// A perspective view from its object's position along its +Z. Cameras draw in order of
/// `depth`; the interface overlay comes after all of them.
class Camera : public Component {
public:
    /// Vertical field of view [degrees, Limits: 1..179].
    float fieldOfView = 60.0f;
    /// [world units, Limits: > 0]
    float nearClipPlane = 0.3f;
    /// Nothing beyond this distance is drawn; at or below the near plane nothing is [world units].
    float farClipPlane = 1000.0f;
    /// Bit n set: objects on layer n are drawn.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Draw order among cameras; lower first.
    float depth = 0.0f;

    std::string_view TypeName() const override { return "Camera"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The camera of the game: the enabled camera on an active object tagged "MainCamera",
    /// else the first enabled camera; null when there is none.
    static Camera* main(Context& context);

    /// Width / height of the screen.
    float aspect() const;
    /// World to GL eye space (looking down -Z), so the left-handed world maps onto GL's clip space.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }
    Frustum frustum() const { return Frustum(viewProjectionMatrix()); }
    /// Whether the clip range is empty (far at or inside near): the camera draws no geometry.
    bool clipsEverything() const { return farClipPlane <= nearClipPlane; }

    /// A ray from the near plane through a screen pixel; pixel (0, 0) is the bottom-left corner
    /// of the screen (context screen size).
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// Screen pixel (x, y from the bottom-left) and distance in front of the camera (z) [world
    /// units].
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Whether a box on `layer` is inside the view and drawn by the culling mask.
    bool Sees(Vec3 boxMin, Vec3 boxMax, int layer) const;
    bool DrawsLayer(int layer) const;
};

}  // namespace engine
