// The floor: a bare program that opens an SDL2 window with a GL ES 3 context and draws about
// 2,000 textured triangles and twelve sprites with one shader, nothing else. The game's
// renderer is measured against it. Same output protocol as the game renderer bench.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
// An SDL GL context is a plain void pointer, hence the unique_ptr to void with its own deleter. As
// with the window, the deleter is not run for null.
struct ContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};

const char* kVertex = R"(#version 300 es
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aUv;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 fragColor;
void main() { vec4 c = texture(uTexture, vUv); if (c.a < 0.5) discard; fragColor = c; }
)";

// Five floats without padding make a 20-byte stride with the texture coordinates at byte 12; the
// attribute pointers in main depend on this layout.
struct Vertex {
    float x, y, z, u, v;
};

GLuint Shader(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

// Appends 36 vertices: six faces of two triangles, sharing the corners 0 and 2. The side faces
// list their corners as bottom, top, top, bottom, so v = 1 lies at the bottom, and a face shows
// the texture once whatever its size.
void Box(std::vector<Vertex>& out, float cx, float cy, float cz, float sx, float sy, float sz) {
    const float x0 = cx - sx / 2, x1 = cx + sx / 2, y0 = cy - sy / 2, y1 = cy + sy / 2,
                z0 = cz - sz / 2, z1 = cz + sz / 2;
    const float faces[6][4][3] = {{{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}},
                                  {{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}},
                                  {{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}},
                                  {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
                                  {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}},
                                  {{x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}}};
    const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const auto& f : faces) {
        for (int i : {0, 1, 2, 0, 2, 3})
            out.push_back({f[i][0], f[i][1], f[i][2], uv[i][0], uv[i][1]});
    }
}

/// Column-major perspective times a view looking along +z from (x, 5, z) turned by yaw.
void ViewProjection(float yaw, float aspect, float out[16]) {
    // 1 / tan(30 degrees) is about 1.73, a vertical field of view of 60 degrees.
    const float f = 1.0f / std::tan(30.0f * 3.14159265f / 180.0f), n = 0.3f, fa = 1000.0f;
    const float c = std::cos(yaw), s = std::sin(yaw);
    // View: rotate by -yaw about y, move the eye to the origin, flip z for GL.
    const float ex = -15, ey = 5, ez = -15;
    // Four consecutive values form a column, the last one moving the eye to the origin. At yaw 0
    // the view looks along +z, and a growing yaw turns it towards +x.
    const float view[16] = {
        c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, -(c * ex - s * ez), -ey, -(s * ex + c * ez), 1};
    float flip[16];
    std::memcpy(flip, view, sizeof flip);
    // Element 2 of a column belongs to the z row. Negating that row puts what lies ahead at
    // negative z, where the projection expects it.
    for (int col = 0; col < 4; ++col) flip[col * 4 + 2] = -view[col * 4 + 2];
    const float proj[16] = {
        f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (n - fa), -1, 0, 0, 2 * fa * n / (n - fa),
        0};
    // Computes proj * flip, so a vertex goes through the view first and the projection second.
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += proj[k * 4 + row] * flip[col * 4 + k];
            out[col * 4 + row] = sum;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    bool offscreen = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stoi(argv[++i]);
        if (std::strcmp(argv[i], "--windowed") == 0) offscreen = false;
    }
    // SDL picks its video driver during SDL_Init, so the hint has to come before it.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 2;
    }
    // The context attributes are read when the window and context are created and would have no
    // effect on them later.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : 0)));
    // A failed window leaves the context null too, so the single check below covers both failures.
    std::unique_ptr<void, ContextDeleter> gl(window ? SDL_GL_CreateContext(window.get()) : nullptr);
    if (!gl) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 2;
    }
    // Waiting for the display's refresh would hide the real cost of a frame.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, kVertex));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
    // Locations take effect at linking, so they are bound before it. They must match the 0 and 1
    // used for the vertex arrays.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glLinkProgram(program);
    glUseProgram(program);

    std::vector<Vertex> level;
    Box(level, 0, -0.5f, 0, 120, 1, 120);
    // A box adds 36 vertices, so the ground and 166 more boxes reach 6012 vertices, or 2004
    // triangles.
    for (int i = 0; level.size() < 6000; ++i)
        Box(level, float(i % 12) * 10 - 60, 5, float(i / 12 % 12) * 10 - 60, 1, 10, 10);
    std::vector<Vertex> sprites;
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 0.52 rad come to 6.24, almost a full circle, of radius 25 around (0,
        // 10). The quads keep a fixed direction and do not turn to the camera.
        const float a = float(i) * 0.52f, x = std::cos(a) * 25, z = std::sin(a) * 25 + 10;
        for (int k : {0, 1, 2, 0, 2, 3}) {
            const float qx[4] = {-4, -4, 4, 4}, qy[4] = {0, 8, 8, 0};
            sprites.push_back(
                {x + qx[k], qy[k], z, qx[k] < 0 ? 0.0f : 1.0f, qy[k] > 0 ? 0.0f : 1.0f});
        }
    }
    GLuint buffers[2], arrays[2], textures[2];
    glGenBuffers(2, buffers);
    glGenVertexArrays(2, arrays);
    glGenTextures(2, textures);
    // Index 0 is the level and 1 the sprites in all the arrays here. The frame reads the vertex
    // counts through these pointers, so both vectors must stay alive and unchanged.
    const std::vector<Vertex>* sets[2] = {&level, &sprites};
    for (int i = 0; i < 2; ++i) {
        glBindVertexArray(arrays[i]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[i]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sets[i]->size() * sizeof(Vertex)), sets[i]->data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(
            1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<void*>(3 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
        std::vector<unsigned char> pixels(std::size_t{64} * 64 * 4);
        // The fourth byte of a pixel is forced to 255, so the shader's alpha test runs but
        // discards nothing.
        for (std::size_t p = 0; p < pixels.size(); ++p)
            pixels[p] =
                static_cast<unsigned char>((p * 2654435761u) >> 24 | (p % 4 == 3 ? 255 : 0));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // The default minifying filter expects mipmaps, and with just level 0 uploaded the texture
        // would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    const GLint viewProjection = glGetUniformLocation(program, "uViewProjection");
    glEnable(GL_DEPTH_TEST);
    glViewport(0, 0, 1280, 720);

    const auto frame = [&](int i) {
        float m[16];
        // The camera sways between 0.25 and 0.95 rad, one cycle taking about 628 frames.
        ViewProjection(0.6f + 0.35f * std::sin(float(i) * 0.01f), 1280.0f / 720.0f, m);
        glClearColor(0.45f, 0.6f, 0.95f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, m);
        for (int k = 0; k < 2; ++k) {
            glBindVertexArray(arrays[k]);
            glBindTexture(GL_TEXTURE_2D, textures[k]);
            glDrawArrays(GL_TRIANGLES, 0, GLsizei(sets[k]->size()));
        }
        SDL_GL_SwapWindow(window.get());
        // Waits for the GPU, so the measured time includes the drawing and not just the queuing of
        // commands.
        glFinish();
    };
    // The first frame carries one-time setup work, so it stays outside the timing. Its line is
    // flushed at once, because piped output would otherwise sit in the buffer until later.
    frame(0);
    std::printf("first-frame\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= frames; ++i) frame(i);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("ms-per-frame %.3f triangles %zu\n", ms / frames,
                (level.size() + sprites.size()) / 3);
    // GL objects need a live context to be deleted. The context and window are then reset by hand,
    // since their destructors would run after SDL_Quit.
    glDeleteTextures(2, textures);
    glDeleteVertexArrays(2, arrays);
    glDeleteBuffers(2, buffers);
    glDeleteProgram(program);
    gl.reset();
    window.reset();
    SDL_Quit();
    return 0;
}
