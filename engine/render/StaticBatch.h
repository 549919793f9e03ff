#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

class Context;
class GameObject;

/// Level geometry merged by material: a scene builder adds every wall, floor and ceiling here
/// and calls Build once, which makes one object with one MeshRenderer per material, so a whole
/// school costs a handful of draw calls. The geometry does not move afterwards.
class StaticBatch {
public:
    /// Per-face darkening of boxes by direction (top, faces towards ±x, faces towards ±z,
    /// bottom), so the corners of rooms read under a flat ambient light.
    Vec4 boxShade{1.0f, 0.86f, 0.74f, 0.62f};

    /// A box by centre and full size; textures tile in world units times the material's tiling.
    void AddBox(const std::shared_ptr<Material>& material, Vec3 center, Vec3 size);
    /// A one-sided rectangle (see MeshBuilder::AddQuad).
    void AddQuad(const std::shared_ptr<Material>& material, Vec3 corner, Vec3 edgeU, Vec3 edgeV,
                 UvMode mode = UvMode::World);

    std::size_t triangleCount() const;
    std::size_t materialCount() const { return parts_.size(); }

    /// Creates `name` with one child per material, each a MeshRenderer on `layer`, and empties
    /// the batch. Call it inside the scene builder.
    GameObject& Build(Context& context, std::string name, int layer = 0);

private:
    struct Part {
        std::shared_ptr<Material> material;
        MeshBuilder builder;
    };
    Part& PartFor(const std::shared_ptr<Material>& material);

    std::vector<Part> parts_;
};

}  // namespace engine
