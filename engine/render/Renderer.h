#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/FrameSettings.h"
#include "engine/render/GlProcLoader.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Camera;
class Context;
class GlBackend;
class Light;
class MeshRenderer;
class SpriteRenderer;
struct FrameScene;

/// Counts of the last drawn frame.
struct RenderStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    int meshes = 0;
    int sprites = 0;
};

/// The forward renderer. In its null mode (as constructed) it draws nothing and costs nothing,
/// yet knows the cameras and renderers, so visibility questions are answered from the view
/// volume in every run. StartGl switches it to drawing with the GL context current on this
/// thread.
///
/// Each frame (step 7) it draws every enabled camera in order of depth: the scene's sky (or the
/// camera's background), the meshes and sprites that camera sees, lit by the scene's ambient
/// colour (and the active directional lights, within it) and faded by its fog, clipped at the
/// camera's far plane; then the interface overlay, which it clears. With `presentToWindow` it draws
/// straight into the window's framebuffer; otherwise (offscreen runs, tests) into a target of the
/// screen size that stays readable.
class Renderer : public EngineSystem {
public:
    explicit Renderer(Context& context);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts drawing with the current GL context (OpenGL ES 3.0, or desktop GL 3.3 core when
    /// `es` is false). On failure it stays in null mode and `error` says why.
    bool StartGl(GlProcLoader loader, bool es, std::string& error);
    /// True once StartGl succeeded.
    bool drawing() const { return backend_ != nullptr; }
    /// The GL version and renderer strings, for the log; empty in null mode.
    std::string glDescription() const;

    /// Draws into the window's own framebuffer (which needs a depth buffer); off for
    /// offscreen runs, which draw into a target of their own.
    bool presentToWindow = true;

    /// Screen-space triangles the interface fills before Render; cleared after drawing.
    OverlayBatch& overlay() { return overlay_; }
    FrameSettings& frameSettings() { return frameSettings_; }
    const RenderStats& stats() const { return stats_; }

    void Render() override;

    /// Blocks until the GPU has finished what was drawn (benchmarks); nothing in null mode.
    void WaitForGpu();

    /// The last drawn frame; empty in null mode or before the first frame. Drawing into a
    /// window, it is only there until the window swaps.
    std::optional<PixelImage> ReadPixels() const;
    /// Writes the last drawn frame as a PNG; false with a logged reason when it cannot.
    /// Drawing into a window, whose frame is gone after the swap, the file is written right
    /// after the next frame is drawn instead (true then means "requested").
    bool Screenshot(const std::string& path);

    // Components register themselves while enabled on an active object.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    std::span<Camera* const> cameras() const { return cameras_; }

private:
    void BuildFrame(FrameScene& frame);
    bool WritePng(const std::string& path);
    void GatherView(const Camera& camera, FrameScene& frame);
    void GatherLights(FrameScene& frame);

    Context& context_;
    OverlayBatch overlay_;
    FrameSettings frameSettings_;
    RenderStats stats_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Light*> lights_;  // in the order they came on
    bool reportedLights_ = false;
    std::unique_ptr<GlBackend> backend_;
    std::unique_ptr<FrameScene> frame_;
    std::vector<std::string> pendingShots_;
};

}  // namespace engine
