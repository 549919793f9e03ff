#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayBatch.h"

namespace engine {

/// One frame as the GL back end draws it: what the renderer gathered from the scene after
/// culling, with no scene objects left in it.
struct FrameScene {
    struct MeshDraw {
        Mesh* mesh = nullptr;
        const Material* material = nullptr;  // null: plain white
        Mat4 model{1.0f};
        float distance = 0.0f;  // from the eye, for sorting blended draws
    };
    /// A run of sprite quads sharing a texture and a way of drawing.
    struct SpriteRun {
        Texture* texture = nullptr;
        bool lit = true;
        bool blended = false;
        float alphaCutoff = 0.5f;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
    };
    struct View {
        Mat4 view{1.0f};
        Mat4 projection{1.0f};
        Vec3 eye{0.0f};
        CameraClearFlags clearFlags = CameraClearFlags::Skybox;
        Vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
        bool drawGeometry = true;
        std::vector<MeshDraw> opaque;
        std::vector<MeshDraw> blended;   // back to front
        std::vector<SpriteRun> sprites;  // cut-out runs first, then blended ones back to front
        std::vector<MeshVertex> spriteVertices;  // four per quad, in world space
    };

    /// A directional light as the surfaces take it.
    struct DirectionalLight {
        Vec3 towards{0.0f, 1.0f, 0.0f};  // unit length, against the light's travel
        Vec3 color{0.0f};                // colour × intensity
    };
    static constexpr int kMaxLights = 4;

    int width = 0;
    int height = 0;
    Vec4 ambient{1.0f};
    std::array<DirectionalLight, kMaxLights> lights{};
    int lightCount = 0;
    const Material* sky = nullptr;
    bool fog = false;
    Vec4 fogColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    std::vector<View> views;
    const OverlayBatch* overlay = nullptr;

    void Reset() {
        views.clear();
        overlay = nullptr;
        sky = nullptr;
        lightCount = 0;
    }
};

}  // namespace engine
