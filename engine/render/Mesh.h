#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One corner of a triangle: position in the mesh's own space, texture coordinates (v = 0 at
/// the top of the texture) and a colour that multiplies the material (baked shading).
struct MeshVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

/// Indexed triangles. Front faces wind clockwise as seen from the front (left-handed world);
/// materials marked double-sided draw both faces. Shared asset: hold it by std::shared_ptr.
struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Axis-aligned bounds in the mesh's space; RecalculateBounds keeps them in step.
    Vec3 boundsMin{0.0f};
    Vec3 boundsMax{0.0f};
    /// Bump after editing so the renderer uploads the mesh again.
    std::uint64_t version = 0;
    /// The renderer's upload (an RAII GPU object), empty until first drawn.
    std::shared_ptr<void> gpu;
    std::uint64_t gpuVersion = 0;

    std::size_t triangleCount() const { return indices.size() / 3; }

    void RecalculateBounds() {
        if (vertices.empty()) {
            boundsMin = boundsMax = Vec3(0.0f);
            return;
        }
        boundsMin = boundsMax = vertices.front().position;
        for (const MeshVertex& v : vertices) {
            boundsMin = glm::min(boundsMin, v.position);
            boundsMax = glm::max(boundsMax, v.position);
        }
    }
};

}  // namespace engine
