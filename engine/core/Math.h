#pragma once
// One place that pulls in GLM with the project's settings, plus the rotation conventions the
// game relies on: degrees, left-handed, +Y up, +Z forward; Euler (x, y, z) applies z about Z,
// then x about X, then y about Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

/// A half-line: origin and unit direction, in world units.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
};

/// Rotation from Euler angles in degrees [(x, y, z)].
Quat EulerToQuat(Vec3 degrees);
/// Euler angles in degrees, each in [0, 360), decomposed in the same order EulerToQuat builds.
Vec3 QuatToEuler(Quat q);
/// Component-wise blend with t clamped to [0, 1], then normalised, along the shorter arc.
Quat NLerp(Quat a, Quat b, float t);
/// Rotation whose +Z points along forward and whose +Y leans towards up.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine
