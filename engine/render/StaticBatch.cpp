/*
 * Sorts boxes and quads by material into one mesh builder each, then turns every builder into a
 * child object under a common root. AddBox and AddQuad find their builder through PartFor, and
 * Build empties the list, so the batch can be filled again.
 */
#include "engine/render/StaticBatch.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

StaticBatch::Part& StaticBatch::PartFor(const std::shared_ptr<Material>& material) {
    for (Part& part : parts_) {
        // Compares pointers, so equal but separate materials get separate parts, and null has a
        // part of its own.
        if (part.material == material) return part;
    }
    parts_.push_back(Part{material, {}});
    // The reference holds only until another push_back moves the vector, so callers use it at
    // once.
    return parts_.back();
}

void StaticBatch::AddBox(const std::shared_ptr<Material>& material, Vec3 center, Vec3 size) {
    const Vec2 tiling = material ? material->tiling : Vec2(1.0f);
    PartFor(material).builder.AddBox(center, size, UvMode::World, tiling, Vec4(1.0f), boxShade);
}

void StaticBatch::AddQuad(const std::shared_ptr<Material>& material, Vec3 corner, Vec3 edgeU,
                          Vec3 edgeV, UvMode mode) {
    const Vec2 tiling = material ? material->tiling : Vec2(1.0f);
    PartFor(material).builder.AddQuad(corner, edgeU, edgeV, mode, tiling);
}

std::size_t StaticBatch::triangleCount() const {
    std::size_t total = 0;
    for (const Part& part : parts_) total += part.builder.triangleCount();
    return total;
}

GameObject& StaticBatch::Build(Context& context, std::string name, int layer) {
    GameObject& root = context.world.CreateObject(std::move(name));
    root.layer = layer;
    for (Part& part : parts_) {
        const std::string partName =
            part.material ? part.material->name : std::string("Untextured");
        GameObject& child = context.world.CreateObject(root.name + "/" + partName);
        // Set on the child too, since isVisible reads the layer of the object that holds the
        // renderer.
        child.layer = layer;
        child.transform().SetParent(&root.transform(), false);
        auto& renderer = child.AddComponent<MeshRenderer>();
        renderer.mesh = part.builder.Build(partName);
        renderer.material = part.material;
    }
    parts_.clear();
    return root;
}

}  // namespace engine
