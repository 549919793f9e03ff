/*
 * Collects the enabled cameras, meshes, sprites and lights into a FrameScene each frame and passes
 * it to the GL backend. Components add and remove themselves, and the lists hold plain pointers,
 * so a component must be removed before it dies. Render builds one view per active camera, culls
 * and sorts what that camera sees, draws, and then writes the screenshots that were waiting. Until
 * StartGl has succeeded there is no backend: Render only empties the overlay and screenshots are
 * refused.
 */
#include "engine/render/Renderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameScene.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // Adding the same item twice has no effect, so it is not drawn twice.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    // Keeps the order of the rest and does nothing if the item is absent. An item that is removed
    // and added again moves to the end.
    std::erase(list, &item);
}

// One visible sprite of one view, with everything needed to sort it and to decide whether it can
// share a draw with its neighbour. The texture is not owned.
struct SpriteQuad {
    Texture* texture;
    bool lit;
    bool blended;
    float cutoff;
    float distance;
    std::array<Vec3, 4> corners;
    std::array<Vec2, 4> uvs;
    Vec4 color;
};

// Joins neighbouring quads with the same texture, lighting, blending and cut-off into one run,
// without reordering them. Textures A, A, B in an empty view give a run of two quads from quad 0
// and a run of one from quad 2. Because only neighbours merge, the back-to-front order of blended
// quads survives.
void AppendRuns(std::vector<SpriteQuad>& quads, FrameScene::View& view) {
    for (const SpriteQuad& q : quads) {
        auto& runs = view.sprites;
        // Counted in quads, four vertices each, and read before this quad's own vertices are
        // added.
        const auto first = static_cast<std::uint32_t>(view.spriteVertices.size() / 4);
        const bool extends = !runs.empty() && runs.back().texture == q.texture &&
                             runs.back().lit == q.lit && runs.back().blended == q.blended &&
                             runs.back().alphaCutoff == q.cutoff;
        if (extends) {
            ++runs.back().quadCount;
        } else {
            runs.push_back(FrameScene::SpriteRun{q.texture, q.lit, q.blended, q.cutoff, first, 1});
        }
        for (int i = 0; i < 4; ++i)
            view.spriteVertices.push_back(MeshVertex{q.corners[i], q.uvs[i], q.color});
    }
}

}  // namespace

Renderer::Renderer(Context& context) : context_(context), frame_(std::make_unique<FrameScene>()) {}

Renderer::~Renderer() {
    for (const std::string& path : pendingShots_) {
        context_.log.Error("screenshot " + path +
                           ": not written, no frame was drawn after it was asked for");
    }
    // Components unregister through the context; once this is gone they must not find it.
    if (context_.renderer == this) context_.renderer = nullptr;
}

bool Renderer::StartGl(GlProcLoader loader, bool es, std::string& error) {
    // On failure backend_ ends up null, which the other methods take as "nothing is drawn".
    backend_ = GlBackend::Create(loader, es, context_.log, error);
    return backend_ != nullptr;
}

std::string Renderer::glDescription() const {
    return backend_ ? backend_->description() : std::string();
}

void Renderer::Add(Camera& camera) {
    AddOnce(cameras_, camera);
}
void Renderer::Remove(Camera& camera) {
    RemoveFrom(cameras_, camera);
}
void Renderer::Add(MeshRenderer& renderer) {
    AddOnce(meshes_, renderer);
}
void Renderer::Remove(MeshRenderer& renderer) {
    RemoveFrom(meshes_, renderer);
}
void Renderer::Add(SpriteRenderer& renderer) {
    AddOnce(sprites_, renderer);
}
void Renderer::Remove(SpriteRenderer& renderer) {
    RemoveFrom(sprites_, renderer);
}
void Renderer::Add(Light& light) {
    AddOnce(lights_, light);
}
void Renderer::Remove(Light& light) {
    RemoveFrom(lights_, light);
}

void Renderer::Render() {
    if (!backend_) {
        // The overlay is refilled each frame, so it has to be emptied even when nothing is drawn,
        // or it would keep growing.
        overlay_.Clear();
        return;
    }
    BuildFrame(*frame_);
    backend_->Draw(*frame_, presentToWindow, stats_);
    // The frame points at meshes, materials and textures owned elsewhere, so its contents are
    // meant for this one call only.
    frame_->Reset();
    overlay_.Clear();
    // Runs after Draw, so the files show the frame just drawn. A write that fails is logged and
    // not tried again, since the list is cleared either way.
    for (const std::string& path : pendingShots_) WritePng(path);
    pendingShots_.clear();
}

void Renderer::BuildFrame(FrameScene& frame) {
    const RenderSettings& settings = context_.scenes.renderSettings();
    frame.Reset();
    frame.width = context_.screenWidth;
    frame.height = context_.screenHeight;
    frame.ambient = settings.ambientLight;
    frame.sky = settings.skybox.get();
    frame.fog = settings.fog;
    frame.fogColor = settings.fogColor;
    frame.fogStart = settings.fogStartDistance;
    frame.fogEnd = settings.fogEndDistance;
    frame.overlay = &overlay_;
    GatherLights(frame);
    std::vector<Camera*> order;
    for (Camera* c : cameras_) {
        if (c->isActiveAndEnabled()) order.push_back(c);
    }
    // Cameras with a lower depth come first; the stable sort keeps those of equal depth in the
    // order they were registered.
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : order) GatherView(*camera, frame);
}

void Renderer::GatherLights(FrameScene& frame) {
    // The flag keeps the warning from being repeated every frame.
    if (lights_.size() > static_cast<std::size_t>(FrameScene::kMaxLights) && !reportedLights_) {
        context_.log.Warning("renderer: " + std::to_string(lights_.size()) +
                             " lights are on; only the first " +
                             std::to_string(FrameScene::kMaxLights) + " light the scene");
        reportedLights_ = true;
    }
    // Lights are taken in the order they were added, so when there are too many the latest ones
    // are left out.
    for (const Light* light : lights_) {
        if (frame.lightCount == FrameScene::kMaxLights) break;
        // A NaN or infinite intensity counts as 0, and a negative one is raised to 0 below, so a
        // light never darkens the scene. Colour (1, 0.5, 0) at intensity 2 is stored as (2, 1, 0),
        // and the direction is negated to point towards the light.
        const float intensity = std::isfinite(light->intensity) ? light->intensity : 0.0f;
        frame.lights[static_cast<std::size_t>(frame.lightCount++)] = FrameScene::DirectionalLight{
            -light->direction(), Vec3(light->color) * std::max(intensity, 0.0f)};
    }
}

void Renderer::GatherView(const Camera& camera, FrameScene& frame) {
    FrameScene::View& view = frame.views.emplace_back();
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix();
    view.eye = camera.transform().position();
    view.clearFlags = camera.clearFlags;
    view.background = camera.backgroundColor;
    view.drawGeometry = !camera.clipsEverything();
    // The view is already in the frame, so its clear flags and background still reach the backend
    // although no geometry is gathered.
    if (!view.drawGeometry) return;
    const Frustum frustum = camera.frustum();
    Vec3 lo, hi;

    for (MeshRenderer* r : meshes_) {
        // The order matters: WorldBounds fills lo and hi, which the frustum test then reads, and
        // the layer check comes first because it needs no matrix work.
        if (!camera.DrawsLayer(r->gameObject().layer) || !r->WorldBounds(lo, hi) ||
            !frustum.Intersects(lo, hi))
            continue;
        const float distance = glm::distance((lo + hi) * 0.5f, view.eye);
        FrameScene::MeshDraw draw{r->mesh.get(), r->material.get(),
                                  r->transform().localToWorldMatrix(), distance};
        (r->material && r->material->transparent ? view.blended : view.opaque).push_back(draw);
    }
    // Opaque draws grouped by material to save texture binds; blended ones back to front.
    std::stable_sort(view.opaque.begin(), view.opaque.end(), [](const auto& a, const auto& b) {
        // std::less gives a consistent order for unrelated pointers, which a plain < does not
        // promise.
        return std::less<const Material*>()(a.material, b.material);
    });
    std::stable_sort(view.blended.begin(), view.blended.end(),
                     [](const auto& a, const auto& b) { return a.distance > b.distance; });

    std::vector<SpriteQuad> cutout, blended;
    for (SpriteRenderer* r : sprites_) {
        if (!camera.DrawsLayer(r->gameObject().layer)) continue;
        SpriteQuad q{};
        if (!r->WorldCorners(q.corners)) continue;
        // The frustum test needs an axis-aligned box, so one is grown around the four corners.
        lo = hi = q.corners[0];
        for (const Vec3& c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
        if (!frustum.Intersects(lo, hi)) continue;
        const Material* m = r->material.get();
        q.texture = r->sprite->texture.get();
        // A sprite without a material is lit, untinted and cut off at 0.5, the same as a default
        // Material.
        q.lit = m == nullptr || !m->unlit;
        q.color = r->color * (m != nullptr ? m->color : Vec4(1.0f));
        // Fading is enough to blend: a sprite alpha of 0.5 under an opaque material gives 0.5 and
        // moves the sprite to the sorted list.
        q.blended = q.color.a < 1.0f || (m != nullptr && m->transparent);
        q.cutoff = m != nullptr ? m->alphaCutoff : 0.5f;
        q.uvs = r->CornerUvs();
        q.distance = glm::distance((lo + hi) * 0.5f, view.eye);
        (q.blended ? blended : cutout).push_back(q);
    }
    // Cut-out quads need no depth order, so they are sorted to bring equal textures and lighting
    // together, which makes for longer runs.
    std::stable_sort(cutout.begin(), cutout.end(), [](const SpriteQuad& a, const SpriteQuad& b) {
        if (a.texture != b.texture) return std::less<const Texture*>()(a.texture, b.texture);
        return a.lit < b.lit;
    });
    // Farthest first, so that nearer sprites blend over those behind them.
    std::stable_sort(blended.begin(), blended.end(), [](const SpriteQuad& a, const SpriteQuad& b) {
        return a.distance > b.distance;
    });
    // Cut-out runs come before blended ones. The blended flag differs between the two lists, so no
    // run spans both.
    AppendRuns(cutout, view);
    AppendRuns(blended, view);
}

void Renderer::WaitForGpu() {
    if (backend_) backend_->Finish();
}

std::optional<PixelImage> Renderer::ReadPixels() const {
    if (!backend_) return std::nullopt;
    return backend_->ReadPixels();
}

bool Renderer::Screenshot(const std::string& path) {
    if (!backend_) {
        context_.log.Error(
            "screenshot " + path +
            ": nothing is drawn in this run (a headless run draws only with --render)");
        return false;
    }
    // While presenting, the file is written at the end of the next Render, so true means only that
    // the request was queued. Otherwise the last drawn frame is written at once and the result
    // tells whether that worked.
    if (presentToWindow) {
        pendingShots_.push_back(path);
        return true;
    }
    return WritePng(path);
}

bool Renderer::WritePng(const std::string& path) {
    // Both callers have checked that backend_ exists. An empty result is reported as no frame
    // drawn yet.
    const std::optional<PixelImage> image = backend_->ReadPixels();
    if (!image) {
        context_.log.Error("screenshot " + path + ": no frame has been drawn yet");
        return false;
    }
    // Four channels with rows packed at width * 4 bytes; PixelImage already has its top row first,
    // as PNG expects, so nothing is flipped. A return of 0 means failure.
    if (stbi_write_png(path.c_str(), image->width, image->height, 4, image->rgba.data(),
                       image->width * 4) == 0) {
        context_.log.Error("screenshot " + path +
                           ": cannot write the file (does its folder exist?)");
        return false;
    }
    return true;
}

}  // namespace engine
