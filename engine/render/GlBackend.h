#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/render/FrameScene.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/GlName.h"
#include "engine/render/GlProgram.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Log;
struct RenderStats;

/// Draws FrameScenes with GL: uploads textures and meshes on first use (again when their
/// version changes), and draws either into the window's framebuffer or into an offscreen
/// colour and depth target of the frame's size, which stays readable after the frame.
class GlBackend {
public:
    static std::unique_ptr<GlBackend> Create(GlProcLoader loader, bool es, Log& log,
                                             std::string& error);
    /// Use Create, which also builds the shaders.
    GlBackend(std::shared_ptr<GlFunctions> gl, bool es, Log& log);
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    void Draw(const FrameScene& frame, bool present, RenderStats& stats);
    std::optional<PixelImage> ReadPixels() const;
    void Finish() { gl_->Finish(); }
    std::string description() const;

private:
    struct Programs;
    bool Init(std::string& error);

    void ResizeTarget(int width, int height);
    void DrawView(const FrameScene& frame, const FrameScene::View& view, RenderStats& stats);
    void DrawSky(const FrameScene& frame, const FrameScene::View& view, RenderStats& stats);
    void DrawMeshes(const FrameScene& frame, const FrameScene::View& view,
                    const std::vector<FrameScene::MeshDraw>& draws, bool blended,
                    RenderStats& stats);
    /// The cut-out runs, or the blended ones (the caller sets blending and depth writes).
    void DrawSprites(const FrameScene& frame, const FrameScene::View& view, bool blended,
                     RenderStats& stats);
    void DrawOverlay(const FrameScene& frame, RenderStats& stats);
    void SetSurfaceUniforms(const FrameScene& frame, const FrameScene::View& view);
    /// A material's colour and cut-off; lit by the ambient colour and the lights, or not at all.
    void SetLook(const FrameScene& frame, const Vec4& color, bool lit, float cutoff);
    GLuint Bind(Texture* texture, int unit);
    GLuint Upload(Texture& texture);
    GLuint Upload(Mesh& mesh);
    void UploadQuadIndices(std::size_t quads);

    std::shared_ptr<GlFunctions> gl_;
    bool es_;
    Log& log_;
    std::unique_ptr<Programs> programs_;
    GlName white_;
    GlName frameBuffer_, colorTarget_, depthTarget_;
    GLuint target_ = 0;  // the framebuffer drawn last
    int targetWidth_ = 0, targetHeight_ = 0;
    bool drawnOnce_ = false;
    GlName spriteArray_, spriteVertices_, quadIndices_;
    std::size_t quadIndexCapacity_ = 0;
    GlName overlayArray_, overlayVertices_, overlayIndices_;
    GlName skyArray_;
    std::set<std::string> reported_;
    const Material plain_{};  // for meshes without a material
};

}  // namespace engine
