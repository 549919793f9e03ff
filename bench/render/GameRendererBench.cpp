// The game's renderer drawing the school-sized fixture, the way the game runs it: window,
// frame loop, renderer with the interface overlay. Prints "first-frame" as soon as the first
// frame is finished, then the average frame time. Run it through render_compare.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "SchoolFixture.h"
#include "engine/app/Window.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    int frames = 600;
    bool sky = true, hud = true, present = true;
    std::string screenshot;
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stoi(argv[++i]);
        if (std::strcmp(argv[i], "--windowed") == 0) options.offscreen = false;
        // Switches to see what each part costs.
        if (std::strcmp(argv[i], "--no-sky") == 0) sky = false;
        if (std::strcmp(argv[i], "--no-hud") == 0) hud = false;
        if (std::strcmp(argv[i], "--no-present") == 0) present = false;
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
    }
    std::string error;
    auto window = engine::Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "render bench: %s\n", error.c_str());
        return 2;
    }
    engine::Context context;
    engine::Renderer renderer(context);
    if (!renderer.StartGl(window->glLoader(), window->glEs(), error)) {
        std::fprintf(stderr, "render bench: %s\n", error.c_str());
        return 2;
    }
    context.renderer = &renderer;
    context.systems.push_back(&renderer);
    context.screenWidth = window->drawableWidth();
    context.screenHeight = window->drawableHeight();
    renderer.presentToWindow = present;
    engine::bench::LoadSchoolFixture(context);
    if (!sky) context.scenes.renderSettings().skybox = nullptr;
    const engine::bench::HudFixture hudFixture;

    const auto frame = [&](int i) {
        engine::bench::MoveSchoolFixture(context, i);
        if (hud) hudFixture.Fill(renderer.overlay(), context.screenWidth, context.screenHeight);
        engine::RunFrame(context, 1.0 / 60.0);
        window->Swap();
        renderer.WaitForGpu();
    };
    frame(0);
    std::printf("first-frame\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= frames; ++i) {
        // Drawing into a window, a screenshot is taken from the next frame drawn.
        if (i == frames && !screenshot.empty()) renderer.Screenshot(screenshot);
        frame(i);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("ms-per-frame %.3f draws %d triangles %zu sprites %d\n", ms / frames,
                renderer.stats().drawCalls, renderer.stats().triangles, renderer.stats().sprites);
    return 0;
}
