/*
 * Registers a camera with the renderer while it is enabled, and converts between world space and
 * the screen. The matrices are rebuilt from the transform, the fields and the context's screen
 * size on each call, so a change takes effect at once. Picking, projecting and culling share the
 * same view-projection product and therefore agree.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Renderer.h"

namespace engine {

void Camera::Inspect(Inspector& in) {
    in.Field("fieldOfView", fieldOfView);
    in.Field("nearClipPlane", nearClipPlane);
    in.Field("farClipPlane", farClipPlane);
    in.Field("cullingMask", cullingMask);
    in.Field("clearFlags", clearFlags);
    in.Field("backgroundColor", backgroundColor);
    in.Field("depth", depth);
}

void Camera::OnEnable() {
    context().renderer->Add(*this);
}

void Camera::OnDisable() {
    context().renderer->Remove(*this);
}

Camera* Camera::main(Context& context) {
    const auto pick = [](auto&& cameras) -> Camera* {
        Camera* first = nullptr;
        for (Camera* c : cameras) {
            if (c == nullptr || !c->isActiveAndEnabled()) continue;
            if (c->gameObject().CompareTag("MainCamera")) return c;
            // Remembered only as a fallback; the loop goes on, since a tagged camera may come
            // later.
            if (first == nullptr) first = c;
        }
        return first;
    };
    return pick(context.renderer->cameras());
}

float Camera::aspect() const {
    const Context& ctx = context();
    if (ctx.screenWidth <= 0 || ctx.screenHeight <= 0) return 1.0f;
    return static_cast<float>(ctx.screenWidth) / static_cast<float>(ctx.screenHeight);
}

Mat4 Camera::viewMatrix() const {
    // The camera's scale never distorts the view: only its place and turn count.
    const Mat4 pose =
        glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // The inverse pose puts a point 5 units ahead at z = 5; the flip turns that into -5, as GL
    // looks down -Z.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    const float fov = glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f));
    const float nearPlane = glm::max(nearClipPlane, 1e-4f);
    // Keeps the planes apart, as equal ones would make the projection divide by zero. An empty
    // clip range is judged from the raw fields by clipsEverything.
    const float farPlane = glm::max(farClipPlane, nearPlane * 1.0001f);
    return glm::perspective(fov, aspect(), nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Context& ctx = context();
    const float w = static_cast<float>(glm::max(ctx.screenWidth, 1));
    const float h = static_cast<float>(glm::max(ctx.screenHeight, 1));
    // Maps pixels to -1..1: on a screen 800 wide, x = 400 gives 0 and x = 800 gives 1.
    const Vec2 ndc{2.0f * pixel.x / w - 1.0f, 2.0f * pixel.y / h - 1.0f};
    const Mat4 inverse = glm::inverse(viewProjectionMatrix());
    const Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
    const Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w;
    const Vec3 b = Vec3(farPoint) / farPoint.w;
    return Ray{a, glm::normalize(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Context& ctx = context();
    const Vec4 clip = viewProjectionMatrix() * Vec4(world, 1.0f);
    // Measured along the view direction, so it is negative for points behind the camera; callers
    // should check it before using x and y.
    const float distance = glm::dot(world - transform().position(), transform().forward());
    if (clip.w == 0.0f) return {0.0f, 0.0f, distance};
    const Vec3 ndc = Vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(ctx.screenWidth),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(ctx.screenHeight), distance};
}

bool Camera::DrawsLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so such layers
    // are refused first. Mask 5 draws layers 0 and 2.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask) >> static_cast<unsigned>(layer) & 1u) != 0;
}

bool Camera::Sees(Vec3 boxMin, Vec3 boxMax, int layer) const {
    if (!DrawsLayer(layer) || clipsEverything()) return false;
    return frustum().Intersects(boxMin, boxMax);
}

}  // namespace engine
