#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// Draws a mesh with a material at its object's transform.
class MeshRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;

    std::string_view TypeName() const override { return "MeshRenderer"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;

    bool WorldBounds(Vec3& boxMin, Vec3& boxMax) const override;
};

}  // namespace engine
