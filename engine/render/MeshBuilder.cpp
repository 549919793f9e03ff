/*
 * Builds meshes out of quads: a box is six quads, and each quad appends four vertices and six
 * indices to the mesh in progress. Build then moves that mesh out, computes its bounds and leaves
 * an empty one behind for the next use.
 */
#include "engine/render/MeshBuilder.h"

#include <cstdint>

namespace engine {

namespace {

// The v parameter runs upwards along the face while texture v runs downwards, hence 1 - v. In
// World mode a 20 unit edge with a scale of 0.1 spans 0 to 2, so the texture repeats twice.
Vec2 FaceUv(UvMode mode, float u, float v, float lengthU, float lengthV, Vec2 scale) {
    if (mode == UvMode::Stretch) return {u, 1.0f - v};
    return {u * lengthU * scale.x, (1.0f - v) * lengthV * scale.y};
}

}  // namespace

void MeshBuilder::AddQuad(Vec3 corner, Vec3 edgeU, Vec3 edgeV, UvMode mode, Vec2 uvScale,
                          Vec4 color) {
    const float lengthU = glm::length(edgeU);
    const float lengthV = glm::length(edgeV);
    // Taken before the vertices are pushed: indices count from the start of the whole mesh, not of
    // this quad.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    const Vec3 corners[4] = {corner, corner + edgeV, corner + edgeU + edgeV, corner + edgeU};
    const Vec2 params[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        mesh_.vertices.push_back(MeshVertex{
            corners[i], FaceUv(mode, params[i].x, params[i].y, lengthU, lengthV, uvScale), color});
    }
    // Bottom-left, top-left, top-right: clockwise as seen from the front.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(base + i);
}

void MeshBuilder::AddBox(Vec3 center, Vec3 size, UvMode mode, Vec2 uvScale, Vec4 color,
                         Vec4 shade) {
    const Vec3 h = size * 0.5f;
    const Vec3 lo = center - h;
    const float sx = size.x, sy = size.y, sz = size.z;
    // Only the colour channels are shaded; scaling alpha too would make dark faces see-through.
    const auto tint = [&](float s) { return Vec4(Vec3(color) * s, color.a); };
    // Each face is seen from outside: edgeU runs to the viewer's right, edgeV upwards.
    AddQuad(lo, {sx, 0, 0}, {0, sy, 0}, mode, uvScale, tint(shade.z));                     // -Z
    // Seen from behind, right is -X, so this face starts at the far x side. For a box of size 2
    // around the origin that is corner (1, -1, 1) with edgeU (-2, 0, 0).
    AddQuad(lo + Vec3(sx, 0, sz), {-sx, 0, 0}, {0, sy, 0}, mode, uvScale, tint(shade.z));  // +Z
    AddQuad(lo + Vec3(0, 0, sz), {0, 0, -sz}, {0, sy, 0}, mode, uvScale, tint(shade.y));   // -X
    AddQuad(lo + Vec3(sx, 0, 0), {0, 0, sz}, {0, sy, 0}, mode, uvScale, tint(shade.y));    // +X
    AddQuad(lo + Vec3(0, sy, 0), {sx, 0, 0}, {0, 0, sz}, mode, uvScale, tint(shade.x));    // +Y
    AddQuad(lo + Vec3(0, 0, sz), {sx, 0, 0}, {0, 0, -sz}, mode, uvScale, tint(shade.w));   // -Y
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    // A moved-from mesh is valid but unspecified, so it is replaced to make the builder reliably
    // empty.
    mesh_ = Mesh{};
    mesh->name = std::move(name);
    mesh->RecalculateBounds();
    // Differs from the initial gpuVersion of 0, which marks the mesh as not yet uploaded.
    mesh->version = 1;
    return mesh;
}

std::shared_ptr<Mesh> MakeBoxMesh(Vec3 size, UvMode mode) {
    MeshBuilder builder;
    builder.AddBox(Vec3(0.0f), size, mode);
    return builder.Build("Box");
}

std::shared_ptr<Mesh> MakeQuadMesh(float width, float height) {
    MeshBuilder builder;
    builder.AddQuad({-width * 0.5f, -height * 0.5f, 0.0f}, {width, 0, 0}, {0, height, 0});
    return builder.Build("Quad");
}

}  // namespace engine
