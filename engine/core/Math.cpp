/*
 * Converts between Euler degrees and quaternions, blends rotations and builds them from a
 * direction. QuatToEuler inverts the product EulerToQuat forms, so their axis order must change
 * together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat EulerToQuat(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign: -450 gives -90, which becomes 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a value just below 0 can round back up to 360.
    if (d >= 360.0f) d = 0.0f;
    return d;
}

Vec3 QuatToEuler(Quat q) {
    q = glm::normalize(q);
    const Vec3 f = q * kForward;
    const Vec3 r = q * kRight;
    const Vec3 u = q * kUp;
    // With the y * x * z order, f.y is -sin(x); rounding can push it past 1, where asin gives NaN.
    const float sx = std::clamp(-f.y, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {
        // Looking straight up or down: yaw and roll share an axis, so roll is taken as 0.
        y = std::atan2(-r.z, r.x);
        x = sx > 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

Quat NLerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // b and -b are the same rotation, so the flip changes only the path.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const Quat q{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                 a.z + (b.z - a.z) * t};
    return glm::normalize(q);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat{1.0f, 0.0f, 0.0f, 0.0f};
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // An up parallel to forward gives no right axis. With both at (0, 1, 0), kForward steps in and
    // r becomes (-1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
