/*
 * Registers the component for drawing while it is enabled, and works out the world-space box that
 * the renderer uses for culling and for sorting by distance.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshRenderer::Inspect(Inspector& in) {
    in.ReadOnly("mesh", mesh);
    in.ReadOnly("material", material);
}

void MeshRenderer::OnEnable() {
    context().renderer->Add(*this);
}

void MeshRenderer::OnDisable() {
    context().renderer->Remove(*this);
}

bool MeshRenderer::WorldBounds(Vec3& boxMin, Vec3& boxMax) const {
    // Nothing to draw: the outputs stay untouched and the renderer skips this component.
    if (!mesh || mesh->indices.empty()) return false;
    const Mat4 m = transform().localToWorldMatrix();
    // The box of the transformed box: centre moved, half extents through |M|.
    const Vec3 center = (mesh->boundsMin + mesh->boundsMax) * 0.5f;
    const Vec3 half = (mesh->boundsMax - mesh->boundsMin) * 0.5f;
    const Vec3 worldCenter = Vec3(m * Vec4(center, 1.0f));
    Vec3 worldHalf{0.0f};
    // Adds up how far each local axis reaches along the world axes. Half extents of 1 turned 45
    // degrees about Y give 0.707 + 0.707 = 1.414 in x and z.
    for (int axis = 0; axis < 3; ++axis) worldHalf += glm::abs(Vec3(m[axis])) * half[axis];
    boxMin = worldCenter - worldHalf;
    boxMax = worldCenter + worldHalf;
    return true;
}

}  // namespace engine
