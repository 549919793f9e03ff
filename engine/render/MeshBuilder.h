#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// How a face's texture coordinates are made.
enum class UvMode {
    /// World units along the face times the material's tiling, so level textures line up
    /// across walls of any size.
    World,
    /// The whole texture once per face (doors, signs).
    Stretch,
};

/// Appends quads and boxes to a mesh under construction.
class MeshBuilder {
public:
    /// A rectangle from `corner` spanning `edgeU` (left to right as seen from the front) and
    /// `edgeV` (bottom to top). The front is the side from which edgeU runs to the right and
    /// edgeV upwards. `uvScale` multiplies World coordinates (the material's tiling).
    void AddQuad(Vec3 corner, Vec3 edgeU, Vec3 edgeV, UvMode mode = UvMode::Stretch,
                 Vec2 uvScale = Vec2(1.0f), Vec4 color = Vec4(1.0f));
    /// An axis-aligned box by centre and full size, faces pointing out. `shade` (top, sides
    /// along x, sides along z, bottom) darkens faces by direction so corners read without
    /// lights.
    void AddBox(Vec3 center, Vec3 size, UvMode mode = UvMode::World, Vec2 uvScale = Vec2(1.0f),
                Vec4 color = Vec4(1.0f), Vec4 shade = Vec4(1.0f));

    bool empty() const { return mesh_.indices.empty(); }
    std::size_t triangleCount() const { return mesh_.triangleCount(); }
    /// The mesh so far, with its bounds; the builder is left empty.
    std::shared_ptr<Mesh> Build(std::string name);

private:
    Mesh mesh_;
};

/// A box of the given full size centred on the origin (doors, props).
std::shared_ptr<Mesh> MakeBoxMesh(Vec3 size, UvMode mode = UvMode::Stretch);
/// A width x height rectangle in the local XY plane centred on the origin, facing -Z (towards
/// a camera that looks along +Z at it), like a sprite.
std::shared_ptr<Mesh> MakeQuadMesh(float width, float height);

}  // namespace engine
