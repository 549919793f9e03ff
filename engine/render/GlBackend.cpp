/*
 * Turns a FrameScene into GL calls, either straight into the window or into an offscreen target
 * that can be read back. Create loads the function table and runs Init, which builds three
 * programs and the shared buffers that drawing relies on. Draw then clears the target, draws the
 * views in list order and puts the overlay on top. Within a view the order is opaque and cut-out
 * surfaces, sky, then blended surfaces, because the later steps test against the depth left by the
 * earlier ones. Textures and meshes are uploaded when a draw first needs them and again when their
 * version changes.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Meshes and sprites share one program: sprites arrive in world space with an identity model.
constexpr const char* kSurfaceVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uModel;
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The array sizes are written out as 4 inside the GLSL text, out of the compiler's sight, so
// raising kMaxLights means editing the shader's two arrays and its loop as well.
static_assert(FrameScene::kMaxLights == 4, "the surface shader's light arrays hold 4");
constexpr const char* kSurfaceFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec4 uAmbient;
uniform float uAlphaCutoff;
uniform vec4 uFogColor;
uniform vec3 uFog;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec3 uLightTowards[4];
uniform vec3 uLightColor[4];
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
// What the directional lights add to the ambient light. The face's normal comes from the
// slope of the world position across the pixel, so meshes need no normals: the school is
// flat faces, and sprites face the eye. It is turned towards the eye, so both sides of a
// double-sided face light up from the side seen.
vec3 Sunlight() {
    vec3 light = vec3(0.0);
    if (uLightCount == 0) return light;
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        light += uLightColor[i] * max(dot(n, uLightTowards[i]), 0.0);
    }
    return light;
}
void main() {
    vec4 c = texture(uTexture, vUv) * uColor * vColor;
    if (c.a < uAlphaCutoff) discard;
    // The ambient colour multiplies the lights too: a black ambient stays black.
    c.rgb *= uAmbient.rgb * (vec3(1.0) + Sunlight());
    if (uFog.z > 0.5) {
        // Per pixel: the distance across a large wall is not linear, its position is.
        float keep = clamp((uFog.y - distance(vWorld, uEye)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        c.rgb = mix(uFogColor.rgb, c.rgb, keep);
    }
    fragColor = c;
}
)";

// One triangle over the whole screen; the direction of each pixel picks the sky's texel from
// an equirectangular panorama (u around the horizon, v from straight up to straight down).
// The unprojected far point is linear across the screen up to its scale, so the vertex shader
// does the matrix work and each pixel only normalises.
constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = far.xyz * sign(far.w);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Straight ahead along +z, atan(0, 1) is 0 and the texel is (0.5, 0.5); along +x the angle is a
// quarter turn and u becomes 0.75. Straight up, asin(1) is half of pi and v becomes 0. The clamp
// keeps asin defined when rounding leaves d.y slightly beyond 1.
constexpr const char* kSkyFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uColor;
in vec3 vDirection;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    float u = atan(d.x, d.z) / 6.2831853 + 0.5;
    float v = 0.5 - asin(clamp(d.y, -1.0, 1.0)) / 3.1415927;
    fragColor = texture(uTexture, vec2(u, v)) * uColor;
}
)";

// Positions come in pixels with the origin at the top left and y growing downwards, so y is
// flipped on the way to clip space. On an 800x600 screen (0, 0) becomes (-1, 1), (400, 150)
// becomes (0, 0.5) and (800, 600) becomes (1, -1).
constexpr const char* kOverlayVertex = R"(
uniform vec2 uScreen;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The vertex colour multiplies the texel, so a draw without a texture, which gets the white one,
// shows its vertex colours unchanged.
constexpr const char* kOverlayFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

/// GL takes offsets into the bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// An upload belongs to the context whose function table it holds; one made by a renderer
// that is gone (or by another game's) is made again.
struct GpuTexture {
    GlName name;
    // Weak, so an upload held by a texture that outlives its renderer does not keep the function
    // table alive.
    std::weak_ptr<const GlFunctions> owner;
};

struct GpuMesh {
    GlName array, vertices, indices;
    // Stays 0 for a mesh that has no whole triangle or has bad indices; DrawMeshes skips it on
    // that count.
    GLsizei indexCount = 0;
    std::weak_ptr<const GlFunctions> owner;
};

// An expired owner locks to null, which never equals the live table, so an upload from a destroyed
// backend counts as foreign just as one from another running backend does.
template <class Gpu>
bool OwnedBy(const Gpu* gpu, const std::shared_ptr<GlFunctions>& gl) {
    return gpu != nullptr && gpu->owner.lock() == gl;
}

// The target vertex array and vertex buffer must both be bound before this call: each
// VertexAttribPointer records the buffer bound at that moment in the bound array. Locations 0, 1
// and 2 have to agree with those the programs give aPosition, aUv and aColor, since the shader
// text names none.
void MeshVertexLayout(const GlFunctions& gl) {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                           BufferOffset(offsetof(MeshVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           BufferOffset(offsetof(MeshVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                           BufferOffset(offsetof(MeshVertex, color)));
}

}  // namespace

// The linked programs together with the uniform locations looked up in them. A location means
// something only for the program it came from. Init fills the inner struct by position, so its
// field order is part of that code.
struct GlBackend::Programs {
    GlProgram surface, sky, overlay;
    struct {
        GLint viewProjection, model, eye, texture, color, ambient, cutoff, fogColor, fog;
        GLint lightCount, lightTowards, lightColor;
    } s;
    GLint skyInverse, skyTexture, skyColor;
    GLint overlayScreen, overlayTexture;
};

// Returns null with the reason in error if loading or setup fails. The GL context must already be
// current, because Init issues GL calls at once; the constructor itself only stores its arguments.
std::unique_ptr<GlBackend> GlBackend::Create(GlProcLoader loader, bool es, Log& log,
                                             std::string& error) {
    auto gl = std::make_shared<GlFunctions>();
    if (!gl->Load(loader, error)) return nullptr;
    auto backend = std::make_unique<GlBackend>(std::move(gl), es, log);
    if (!backend->Init(error)) return nullptr;
    return backend;
}

GlBackend::GlBackend(std::shared_ptr<GlFunctions> gl, bool es, Log& log)
    : gl_(std::move(gl)), es_(es), log_(log) {}

// Defined here because destroying programs_ needs the complete Programs type, which exists only in
// this source file.
GlBackend::~GlBackend() = default;

bool GlBackend::Init(std::string& error) {
    const GlFunctions& gl = *gl_;
    auto surface = GlProgram::Build(gl_, es_, kSurfaceVertex, kSurfaceFragment, error);
    if (!surface) return false;
    auto sky = GlProgram::Build(gl_, es_, kSkyVertex, kSkyFragment, error);
    if (!sky) return false;
    auto overlay = GlProgram::Build(gl_, es_, kOverlayVertex, kOverlayFragment, error);
    if (!overlay) return false;
    // The locations start at zero and are looked up below through p, because the three local
    // programs have been moved from by then.
    programs_ = std::make_unique<Programs>(
        Programs{std::move(*surface), std::move(*sky), std::move(*overlay), {}, 0, 0, 0, 0, 0});
    Programs& p = *programs_;
    // The order must follow the fields of s exactly. They are all GLint, so two swapped lines
    // would still compile and send values to the wrong uniforms.
    p.s = {p.surface.Uniform("uViewProjection"),
           p.surface.Uniform("uModel"),
           p.surface.Uniform("uEye"),
           p.surface.Uniform("uTexture"),
           p.surface.Uniform("uColor"),
           p.surface.Uniform("uAmbient"),
           p.surface.Uniform("uAlphaCutoff"),
           p.surface.Uniform("uFogColor"),
           p.surface.Uniform("uFog"),
           p.surface.Uniform("uLightCount"),
           p.surface.Uniform("uLightTowards"),
           p.surface.Uniform("uLightColor")};
    p.skyInverse = p.sky.Uniform("uInverseViewProjection");
    p.skyTexture = p.sky.Uniform("uTexture");
    p.skyColor = p.sky.Uniform("uColor");
    p.overlayScreen = p.overlay.Uniform("uScreen");
    p.overlayTexture = p.overlay.Uniform("uTexture");

    // One white pixel used wherever a texture is null or malformed. Multiplying by white changes
    // nothing, so the shaders need no branch for untextured draws.
    white_ = MakeGlTexture(gl_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl.BindTexture(GL_TEXTURE_2D, white_.get());
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps. With level 0 alone the texture would be
    // incomplete and would not sample as white.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    spriteArray_ = MakeGlVertexArray(gl_);
    spriteVertices_ = MakeGlBuffer(gl_);
    quadIndices_ = MakeGlBuffer(gl_);
    // The vertex array has to be bound before the index buffer, since the index buffer binding is
    // stored in it. Drawing sprites later needs just this array to get quadIndices_ back.
    gl.BindVertexArray(spriteArray_.get());
    gl.BindBuffer(GL_ARRAY_BUFFER, spriteVertices_.get());
    MeshVertexLayout(gl);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_.get());
    // Fills whichever index buffer the bound vertex array holds, so it must come after the bind
    // above. Room for 256 quads is 1536 indices; DrawSprites grows it on demand.
    UploadQuadIndices(256);

    overlayArray_ = MakeGlVertexArray(gl_);
    overlayVertices_ = MakeGlBuffer(gl_);
    overlayIndices_ = MakeGlBuffer(gl_);
    gl.BindVertexArray(overlayArray_.get());
    gl.BindBuffer(GL_ARRAY_BUFFER, overlayVertices_.get());
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_.get());
    using V = OverlayBatch::Vertex;
    const auto stride = static_cast<GLsizei>(sizeof(V));
    gl.EnableVertexAttribArray(0);
    // Overlay positions have two floats where mesh vertices have three, hence a layout of its own
    // instead of MeshVertexLayout.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(V, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(V, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(V, color)));

    // Stays without attributes, since the sky's corners come from gl_VertexID, but a core profile
    // context refuses to draw with no vertex array bound.
    skyArray_ = MakeGlVertexArray(gl_);
    // Unbinding keeps a later index buffer bind from replacing the one stored in overlayArray_.
    gl.BindVertexArray(0);

    frameBuffer_ = MakeGlFramebuffer(gl_);
    // GL keeps an error until it is asked for, so one check here catches a failure in any of the
    // setup calls above.
    if (const GLenum e = gl.GetError(); e != GL_NO_ERROR) {
        error = "GL error " + std::to_string(e) + " while setting up the renderer";
        return false;
    }
    return true;
}

// GetString may return null, for example after a lost context, and building a std::string from
// null is undefined; such a part reads "?".
std::string GlBackend::description() const {
    const auto text = [&](GLenum what) {
        const GLubyte* s = gl_->GetString(what);
        return s != nullptr ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

// Writes two triangles per quad, corners 0 1 2 and 0 2 3, so quad 1 becomes 4 5 6 4 6 7. Quad q
// therefore starts at index 6q, which DrawSprites relies on for its offsets. The pattern never
// depends on the sprites themselves, so it is rewritten only to grow. The sprite vertex array must
// be bound by the caller.
void GlBackend::UploadQuadIndices(std::size_t quads) {
    std::vector<std::uint32_t> indices;
    indices.reserve(quads * 6);
    for (std::uint32_t q = 0; q < quads; ++q) {
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    }
    gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                    GL_STATIC_DRAW);
    quadIndexCapacity_ = quads;
}

void GlBackend::ResizeTarget(int width, int height) {
    if (colorTarget_ && width == targetWidth_ && height == targetHeight_) return;
    const GlFunctions& gl = *gl_;
    colorTarget_ = MakeGlRenderbuffer(gl_);
    depthTarget_ = MakeGlRenderbuffer(gl_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, colorTarget_.get());
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl.BindRenderbuffer(GL_RENDERBUFFER, depthTarget_.get());
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    // The attachments refer to particular renderbuffers, so the two new ones have to be attached
    // even though the framebuffer object stays the same.
    gl.BindFramebuffer(GL_FRAMEBUFFER, frameBuffer_.get());
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                               colorTarget_.get());
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                               depthTarget_.get());
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log_.Error("renderer: the offscreen target of " + std::to_string(width) + "x" +
                   std::to_string(height) + " is incomplete");
    }
    targetWidth_ = width;
    targetHeight_ = height;
}

// Returns a GL name ready to bind, uploading only when the texture has no upload from this backend
// or its version has moved on. The cast relies on texture.gpu holding nothing but a GpuTexture. An
// upload leaves the texture bound on whichever unit is active, which Bind allows for.
GLuint GlBackend::Upload(Texture& texture) {
    auto* gpu = static_cast<GpuTexture*>(texture.gpu.get());
    const bool owned = OwnedBy(gpu, gl_);
    if (owned && texture.gpuVersion == texture.version) return gpu->name.get();
    // Negative sizes are clamped before the conversion, where they would turn into huge unsigned
    // values. At four bytes per pixel a 64x32 image must have exactly 8192 bytes; TexImage2D would
    // read past the end of a shorter one.
    const auto expected = static_cast<std::size_t>(std::max(texture.width, 0)) *
                          static_cast<std::size_t>(std::max(texture.height, 0)) * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() != expected) {
        // insert reports true only the first time, so a bad texture drawn every frame warns once.
        // Textures that share a name share that one warning.
        if (reported_.insert("texture:" + texture.name).second) {
            log_.Warning("renderer: texture \"" + texture.name + "\" has " +
                         std::to_string(texture.pixels.size()) + " bytes for " +
                         std::to_string(texture.width) + "x" + std::to_string(texture.height) +
                         " RGBA pixels; drawn white");
        }
        // gpuVersion is left alone, so the pixels are checked again at the next use and a
        // corrected texture is picked up.
        return white_.get();
    }
    if (!owned) {
        auto fresh = std::make_shared<GpuTexture>();
        fresh->name = MakeGlTexture(gl_);
        fresh->owner = gl_;
        gpu = fresh.get();
        // gpu stays valid: the move hands over ownership of the object without relocating it.
        texture.gpu = std::move(fresh);
    }
    const GlFunctions& gl = *gl_;
    gl.BindTexture(GL_TEXTURE_2D, gpu->name.get());
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 is the top of the image, so v = 0 samples the top.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                  GL_UNSIGNED_BYTE, texture.pixels.data());
    // Neither filter uses mipmaps, as level 0 is the only one uploaded.
    const GLint filter = texture.nearestFilter ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    texture.gpuVersion = texture.version;
    return gpu->name.get();
}

// Upload goes first because it may bind on whichever unit happens to be active; the bind after it
// decides what the requested unit holds. Null and malformed textures both end up as the white one.
GLuint GlBackend::Bind(Texture* texture, int unit) {
    const GLuint name = texture != nullptr ? Upload(*texture) : white_.get();
    gl_->ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl_->BindTexture(GL_TEXTURE_2D, name);
    return name;
}

// Returns the mesh's vertex array, refreshing its buffers when the owner or version no longer
// matches. The array is left bound after a refresh but not after the early return, so callers bind
// it themselves.
GLuint GlBackend::Upload(Mesh& mesh) {
    auto* gpu = static_cast<GpuMesh*>(mesh.gpu.get());
    const bool owned = OwnedBy(gpu, gl_);
    if (owned && mesh.gpuVersion == mesh.version) return gpu->array.get();
    const GlFunctions& gl = *gl_;
    if (!owned) {
        auto fresh = std::make_shared<GpuMesh>();
        fresh->array = MakeGlVertexArray(gl_);
        fresh->vertices = MakeGlBuffer(gl_);
        fresh->indices = MakeGlBuffer(gl_);
        fresh->owner = gl_;
        gpu = fresh.get();
        mesh.gpu = std::move(fresh);
        gl.BindVertexArray(gpu->array.get());
        gl.BindBuffer(GL_ARRAY_BUFFER, gpu->vertices.get());
        MeshVertexLayout(gl);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices.get());
    } else {
        // Binding the array brings its index buffer back with it. The GL_ARRAY_BUFFER binding is
        // not part of that state and has to be set separately.
        gl.BindVertexArray(gpu->array.get());
        gl.BindBuffer(GL_ARRAY_BUFFER, gpu->vertices.get());
    }
    // Indices past the vertices would read out of bounds: such a mesh draws nothing.
    const auto vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    // With 4 vertices an index of 3 passes and 4 fails. An empty index list counts as valid and
    // draws nothing, as its count is 0.
    const bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                   [&](std::uint32_t i) { return i < vertexCount; });
    if (!valid && reported_.insert("mesh:" + mesh.name).second) {
        log_.Warning("renderer: mesh \"" + mesh.name + "\" has indices past its " +
                     std::to_string(vertexCount) + " vertices; not drawn");
    }
    gl.BufferData(GL_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                  mesh.vertices.data(), GL_STATIC_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                  mesh.indices.data(), GL_STATIC_DRAW);
    // Drops a trailing partial triangle: 8 indices draw as 6.
    gpu->indexCount =
        valid ? static_cast<GLsizei>(mesh.indices.size() - mesh.indices.size() % 3) : 0;
    // Recorded for a bad mesh too, so its indices are not scanned again until the version changes.
    mesh.gpuVersion = mesh.version;
    return gpu->array.get();
}

// Starts the statistics afresh, so they describe this frame alone. A zero or negative frame size
// is raised to 1 to keep the viewport and the offscreen storage valid.
void GlBackend::Draw(const FrameScene& frame, bool present, RenderStats& stats) {
    stats = RenderStats{};
    const GlFunctions& gl = *gl_;
    const int width = std::max(frame.width, 1);
    const int height = std::max(frame.height, 1);
    // A window is drawn into directly: copying a target over costs a pass per frame, and on
    // llvmpipe a shader build at the first frame.
    if (present) {
        target_ = 0;
        targetWidth_ = width;
        targetHeight_ = height;
    } else {
        ResizeTarget(width, height);
        target_ = frameBuffer_.get();
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, target_);
    gl.Viewport(0, 0, width, height);
    // Clear obeys both the scissor box and the depth mask, so either one left over from earlier
    // drawing would limit what gets cleared.
    gl.Disable(GL_SCISSOR_TEST);
    gl.DepthMask(GL_TRUE);
    // Whatever no camera covers stays black.
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Views share one target, so a later view lands on top of earlier ones, and its own clear
    // decides how much of them survives.
    for (const FrameScene::View& view : frame.views) DrawView(frame, view, stats);
    DrawOverlay(frame, stats);
    drawnOnce_ = true;
    // Nothing swaps an offscreen frame, so nothing would ever end it: the driver would keep
    // queueing frames, each holding the vertex buffers it re-specified, and grow without end.
    if (!present) gl.Finish();
    // Logged once in the backend's lifetime, because a fault in a steady frame would otherwise
    // repeat at the frame rate.
    if (const GLenum e = gl.GetError(); e != GL_NO_ERROR && reported_.insert("glerror").second) {
        log_.Error("renderer: GL error " + std::to_string(e) + " during a frame");
    }
}

void GlBackend::DrawView(const FrameScene& frame, const FrameScene::View& view,
                         RenderStats& stats) {
    const GlFunctions& gl = *gl_;
    // A view that asks for a skybox when the frame has no sky falls through to the background
    // colour clear below.
    const bool sky = view.clearFlags == CameraClearFlags::Skybox && frame.sky != nullptr;
    gl.DepthMask(GL_TRUE);
    // The colour is left alone in both cases: a depth-only view draws over the earlier ones, and a
    // sky fills each pixel that the opaque pass leaves uncovered.
    if (view.clearFlags == CameraClearFlags::DepthOnly || sky) {
        gl.Clear(GL_DEPTH_BUFFER_BIT);
    } else {
        gl.ClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (view.drawGeometry) {
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
        // Clockwise triangles count as front faces. This only picks the side; DrawMeshes turns
        // culling on or off per material.
        gl.FrontFace(GL_CW);
        gl.CullFace(GL_BACK);
        // Uniform calls act on the current program, so this has to precede SetSurfaceUniforms.
        gl.UseProgram(programs_->surface.get());
        SetSurfaceUniforms(frame, view);
        gl.Disable(GL_BLEND);
        DrawMeshes(frame, view, view.opaque, false, stats);
        DrawSprites(frame, view, false, stats);
    }
    // The sky goes behind what is drawn, so only the pixels left uncovered pay for it.
    if (sky) DrawSky(frame, view, stats);
    if (view.drawGeometry) {
        // DrawSky may have switched programs. The surface program keeps its uniform values while
        // unused, so the view's matrices and fog need no second upload.
        gl.UseProgram(programs_->surface.get());
        gl.Enable(GL_DEPTH_TEST);
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by opaque ones but do not write depth, so they never
        // hide each other. The picture then depends on the back to front order of each list, and
        // blended sprites always land over blended meshes, whatever their distance.
        gl.DepthMask(GL_FALSE);
        DrawMeshes(frame, view, view.blended, true, stats);
        DrawSprites(frame, view, true, stats);
        gl.DepthMask(GL_TRUE);
    }
    gl.Disable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
}

void GlBackend::DrawSky(const FrameScene& frame, const FrameScene::View& view, RenderStats& stats) {
    const GlFunctions& gl = *gl_;
    const Programs& p = *programs_;
    // Rotation only: the sky is infinitely far, so moving never brings it closer.
    const Mat4 rotation = Mat4(glm::mat3(view.view));
    // Takes a screen corner back to a world direction, which the vertex shader needs for the
    // panorama lookup.
    const Mat4 inverse = glm::inverse(view.projection * rotation);
    gl.Enable(GL_DEPTH_TEST);
    // The sky triangle sits at depth 1, the same value as the cleared buffer. GL_LESS would reject
    // it everywhere.
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_BLEND);
    // The triangle winds counter-clockwise while front faces are clockwise here, so with culling
    // on it would vanish.
    gl.Disable(GL_CULL_FACE);
    gl.UseProgram(p.sky.get());
    gl.UniformMatrix4fv(p.skyInverse, 1, GL_FALSE, glm::value_ptr(inverse));
    gl.Uniform4fv(p.skyColor, 1, glm::value_ptr(frame.sky->color));
    gl.Uniform1i(p.skyTexture, 0);
    Bind(frame.sky->texture.get(), 0);
    gl.BindVertexArray(skyArray_.get());
    // Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), which cover the whole
    // screen with no seam across it.
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.DepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// Sets what stays the same for a whole view; SetLook and the model matrix cover what changes
// between draws. The surface program must be current.
void GlBackend::SetSurfaceUniforms(const FrameScene& frame, const FrameScene::View& view) {
    const GlFunctions& gl = *gl_;
    const Programs& p = *programs_;
    const Mat4 viewProjection = view.projection * view.view;
    gl.UniformMatrix4fv(p.s.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl.Uniform3fv(p.s.eye, 1, glm::value_ptr(view.eye));
    gl.Uniform1i(p.s.texture, 0);
    gl.Uniform4fv(p.s.fogColor, 1, glm::value_ptr(frame.fogColor));
    // Packed as start, end and an on flag. From 100 to 300, a surface 200 away keeps (300 - 200) /
    // 200 = 0.5 of its colour.
    const Vec3 fog{frame.fogStart, frame.fogEnd, frame.fog ? 1.0f : 0.0f};
    gl.Uniform3fv(p.s.fog, 1, glm::value_ptr(fog));
    std::array<Vec3, FrameScene::kMaxLights> towards{};
    std::array<Vec3, FrameScene::kMaxLights> colors{};
    // lightCount must not exceed kMaxLights, as it indexes both arrays. Unused slots stay zero,
    // and the shader stops at uLightCount before reading them.
    for (int i = 0; i < frame.lightCount; ++i) {
        towards[static_cast<std::size_t>(i)] = frame.lights[static_cast<std::size_t>(i)].towards;
        colors[static_cast<std::size_t>(i)] = frame.lights[static_cast<std::size_t>(i)].color;
    }
    gl.Uniform3fv(p.s.lightTowards, FrameScene::kMaxLights, glm::value_ptr(towards[0]));
    gl.Uniform3fv(p.s.lightColor, FrameScene::kMaxLights, glm::value_ptr(colors[0]));
}

// Unlit surfaces get an ambient of 1 and no lights, which leaves their colour as it is, though fog
// still applies. For a lit one, ambient 0.5 and a light of 0.6 hitting face on give 0.5 * (1 +
// 0.6) = 0.8.
void GlBackend::SetLook(const FrameScene& frame, const Vec4& color, bool lit, float cutoff) {
    const Programs& p = *programs_;
    gl_->Uniform4fv(p.s.color, 1, glm::value_ptr(color));
    gl_->Uniform4fv(p.s.ambient, 1, glm::value_ptr(lit ? frame.ambient : Vec4(1.0f)));
    gl_->Uniform1i(p.s.lightCount, lit ? frame.lightCount : 0);
    gl_->Uniform1f(p.s.cutoff, cutoff);
}

void GlBackend::DrawMeshes(const FrameScene& frame, const FrameScene::View& /*view*/,
                           const std::vector<FrameScene::MeshDraw>& draws, bool blended,
                           RenderStats& stats) {
    const GlFunctions& gl = *gl_;
    const Programs& p = *programs_;
    const Material* current = nullptr;
    // A null material is legitimate and equals the initial value of current, so without this flag
    // a list starting with one would draw with whatever texture and colours were set before.
    bool first = true;
    for (const FrameScene::MeshDraw& draw : draws) {
        // Must run before gpu is read, since it may replace the object behind mesh->gpu.
        const GLuint array = Upload(*draw.mesh);
        const auto* gpu = static_cast<const GpuMesh*>(draw.mesh->gpu.get());
        if (gpu->indexCount == 0) continue;
        if (first || draw.material != current) {
            const Material& m = draw.material != nullptr ? *draw.material : plain_;
            Bind(m.texture.get(), 0);
            // A cutoff of 0 lets even the faintest pixels of a blended mesh through to blending.
            SetLook(frame, m.color, !m.unlit, blended ? 0.0f : m.alphaCutoff);
            if (m.doubleSided) {
                gl.Disable(GL_CULL_FACE);
            } else {
                gl.Enable(GL_CULL_FACE);
            }
            current = draw.material;
            first = false;
        }
        gl.UniformMatrix4fv(p.s.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        gl.BindVertexArray(array);
        gl.DrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.meshes;
        stats.triangles += static_cast<std::size_t>(gpu->indexCount / 3);
    }
}

// Runs once for cut-out and once for blended sprites. Each pass with something to draw streams the
// view's whole vertex list, so firstQuad means the same in both.
void GlBackend::DrawSprites(const FrameScene& frame, const FrameScene::View& view, bool blended,
                            RenderStats& stats) {
    const bool any = std::any_of(view.sprites.begin(), view.sprites.end(),
                                 [&](const auto& r) { return r.blended == blended; });
    if (!any) return;
    const GlFunctions& gl = *gl_;
    const Programs& p = *programs_;
    const std::size_t quads = view.spriteVertices.size() / 4;
    gl.BindVertexArray(spriteArray_.get());
    // Growth at least doubles: from 256, a need for 300 quads allocates 512 and a need for 600
    // allocates 600. The sprite vertex array must be bound by now, as the upload goes to its index
    // buffer.
    if (quads > quadIndexCapacity_) UploadQuadIndices(std::max(quads, quadIndexCapacity_ * 2));
    gl.BindBuffer(GL_ARRAY_BUFFER, spriteVertices_.get());
    gl.BufferData(GL_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(view.spriteVertices.size() * sizeof(MeshVertex)),
                  view.spriteVertices.data(), GL_STREAM_DRAW);
    const Mat4 identity(1.0f);
    gl.UniformMatrix4fv(p.s.model, 1, GL_FALSE, glm::value_ptr(identity));
    gl.Disable(GL_CULL_FACE);
    for (const FrameScene::SpriteRun& run : view.sprites) {
        if (run.blended != blended) continue;
        Bind(run.texture, 0);
        // The small cutoff drops fully transparent pixels instead of blending them.
        SetLook(frame, Vec4(1.0f), run.lit, run.blended ? 0.004f : run.alphaCutoff);
        // Six indices per quad: a run starting at quad 3 begins at index 18, which is byte 72.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                        BufferOffset(std::size_t{run.firstQuad} * 6 * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.sprites += static_cast<int>(run.quadCount);
        stats.triangles += std::size_t{run.quadCount} * 2;
    }
}

// Draws the 2D layer in list order without depth testing, so later draws cover earlier ones.
// Nothing happens for a missing or empty batch.
void GlBackend::DrawOverlay(const FrameScene& frame, RenderStats& stats) {
    const OverlayBatch* overlay = frame.overlay;
    if (overlay == nullptr || overlay->draws.empty() || overlay->vertices.empty()) return;
    const GlFunctions& gl = *gl_;
    const Programs& p = *programs_;
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.UseProgram(p.overlay.get());
    const Vec2 screen{static_cast<float>(std::max(frame.width, 1)),
                      static_cast<float>(std::max(frame.height, 1))};
    gl.Uniform2fv(p.overlayScreen, 1, glm::value_ptr(screen));
    gl.BindVertexArray(overlayArray_.get());
    gl.BindBuffer(GL_ARRAY_BUFFER, overlayVertices_.get());
    // The index data below reaches overlayIndices_ through the bound vertex array; only the vertex
    // buffer needed an explicit bind.
    gl.BufferData(GL_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(overlay->vertices.size() * sizeof(OverlayBatch::Vertex)),
                  overlay->vertices.data(), GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(overlay->indices.size() * sizeof(std::uint32_t)),
                  overlay->indices.data(), GL_STREAM_DRAW);
    gl.Uniform1i(p.overlayTexture, 0);
    const auto vertexCount = static_cast<std::uint32_t>(overlay->vertices.size());
    for (const OverlayBatch::Draw& draw : overlay->draws) {
        const std::size_t end = static_cast<std::size_t>(draw.firstIndex) + draw.indexCount;
        // An empty range or one running past the index list is skipped, as is one naming a missing
        // vertex, and the remaining draws still go ahead.
        if (draw.indexCount == 0 || end > overlay->indices.size()) continue;
        const bool inRange =
            std::all_of(overlay->indices.begin() + draw.firstIndex,
                        overlay->indices.begin() + static_cast<std::ptrdiff_t>(end),
                        [&](std::uint32_t i) { return i < vertexCount; });
        if (!inRange) continue;
        // A negative clip width means no clipping. Otherwise clip holds x, y, width and height in
        // pixels from the top left.
        if (draw.clip.z >= 0.0f) {
            gl.Enable(GL_SCISSOR_TEST);
            const auto x = static_cast<GLint>(draw.clip.x);
            const auto w = static_cast<GLsizei>(draw.clip.z);
            const auto h = static_cast<GLsizei>(std::max(draw.clip.w, 0.0f));
            // GL measures the scissor box from the bottom. On a 600 pixel high screen a clip at y
            // 100 with height 50 starts at 600 - 100 - 50 = 450.
            const auto y = static_cast<GLint>(screen.y - draw.clip.y - draw.clip.w);
            gl.Scissor(x, y, w, h);
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }
        Bind(draw.texture.get(), 0);
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount - draw.indexCount % 3),
                        GL_UNSIGNED_INT,
                        BufferOffset(std::size_t{draw.firstIndex} * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += draw.indexCount / 3;
    }
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_BLEND);
}

// Returns the last drawn frame with its top row first, or nothing before the first Draw. For a
// window it has to run before the buffer swap, after which the back buffer's contents are
// undefined.
std::optional<PixelImage> GlBackend::ReadPixels() const {
    if (!drawnOnce_) return std::nullopt;
    const GlFunctions& gl = *gl_;
    PixelImage image;
    image.width = targetWidth_;
    image.height = targetHeight_;
    const std::size_t row = static_cast<std::size_t>(targetWidth_) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(targetHeight_));
    // target_ is whatever the last Draw used: 0 for the window, otherwise the offscreen
    // framebuffer.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, target_);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // GL returns the bottom row first. With a height of 3, output row 0 is copied from row 2 and
    // output row 2 from row 0.
    for (int y = 0; y < targetHeight_; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(targetHeight_ - 1 - y) * row, row);
    }
    return image;
}

}  // namespace engine
