#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What a perspective camera needs for a ray through a pixel. Left-handed, +Z forward.
struct CameraView {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Vertical field of view [degrees, 0 < value < 180].
    float fieldOfView = 60.0f;
    /// Near clipping distance: the ray starts on the near plane, as the reference's does.
    float nearClip = 0.3f;
};

/// The ray from the camera through a screen point in pixels, (0, 0) at the bottom-left corner,
/// for a screen of width x height pixels.
Ray ScreenPointToRay(const CameraView& camera, Vec2 screenPoint, int screenWidth, int screenHeight);

/// The screen centre in whole pixels (width / 2, height / 2 rounded down): where the player's
/// look ray goes through.
inline Vec2 ScreenCentre(int screenWidth, int screenHeight) {
    const int x = screenWidth / 2;
    const int y = screenHeight / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace engine
