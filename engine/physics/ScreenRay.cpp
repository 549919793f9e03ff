#include "engine/physics/ScreenRay.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ray ScreenPointToRay(const CameraView& camera, Vec2 screenPoint, int screenWidth,
                     int screenHeight) {
    const float w = static_cast<float>(std::max(screenWidth, 1));
    const float h = static_cast<float>(std::max(screenHeight, 1));
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Camera space: +X right, +Y up, +Z forward; a unit step forward reaches the plane z = 1.
    const Vec3 local{(2.0f * screenPoint.x / w - 1.0f) * tanHalf * (w / h),
                     (2.0f * screenPoint.y / h - 1.0f) * tanHalf, 1.0f};
    const Vec3 direction = glm::normalize(camera.rotation * local);
    const Vec3 origin = camera.position + camera.rotation * (local * camera.nearClip);
    return Ray{origin, direction};
}

}  // namespace engine
