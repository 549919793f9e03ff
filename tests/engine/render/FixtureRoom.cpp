/*
 * Builds the scene and the offscreen game that rendering tests draw and measure. Plain coloured
 * textures become materials, the materials become the walls of a batched room, and OffscreenGame
 * opens a hidden window, starts GL on it and returns frames as pixel images. Near then compares a
 * pixel with an expected colour.
 */
#include "FixtureRoom.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticBatch.h"

namespace engine::test {

std::shared_ptr<Texture> SolidTexture(const std::string& name, int r, int g, int b, int a) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = t->height = 4;
    for (int i = 0; i < 16; ++i) {
        // Channels go in as r, g, b, a, one byte each, for 16 pixels; values outside 0 to 255
        // would wrap in the cast.
        for (int c : {r, g, b, a}) t->pixels.push_back(static_cast<std::uint8_t>(c));
    }
    t->version = 1;
    return t;
}

std::shared_ptr<Material> SolidMaterial(const std::string& name, int r, int g, int b) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->texture = SolidTexture(name, r, g, b);
    m->tiling = Vec2(0.1f);
    return m;
}

void LoadFixtureRoom(Context& context) {
    context.scenes.Register("Room", [](Context& ctx) {
        StaticBatch batch;
        batch.boxShade = Vec4(1.0f);
        // Centred at y = -0.5 and 1 high, so the floor's surface lies at y = 0. Its grey of 128 /
        // 255 is about 0.502, within Near's default tolerance of 0.5.
        batch.AddBox(SolidMaterial("Floor", 128, 128, 128), {0, -0.5f, 0}, {30, 1, 30});
        // Centred at 15.5 and 1 thick, which puts the inner face at z = 15. The width of 32 covers
        // the ends of the east and west walls, closing the corners.
        batch.AddBox(SolidMaterial("North", 255, 0, 0), {0, 5, 15.5f}, {32, 10, 1});
        batch.AddBox(SolidMaterial("South", 0, 255, 0), {0, 5, -15.5f}, {32, 10, 1});
        batch.AddBox(SolidMaterial("East", 0, 0, 255), {15.5f, 5, 0}, {1, 10, 30});
        batch.AddBox(SolidMaterial("West", 255, 255, 0), {-15.5f, 5, 0}, {1, 10, 30});
        batch.Build(ctx, "Level");

        auto sky = std::make_shared<Material>();
        sky->name = "Sky";
        sky->texture = SolidTexture("Sky", 102, 153, 255);
        sky->unlit = true;
        ctx.scenes.renderSettings().skybox = sky;

        GameObject& camera = ctx.world.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 5, 0});
        camera.AddComponent<Camera>();
    });
    context.scenes.LoadNow("Room");
}

OffscreenGame::OffscreenGame(int width, int height, bool desktopGl) {
    WindowOptions options;
    options.desktopGl = desktopGl;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    window = Window::Open(options, error);
    if (!window) return;
    // A failure here or above leaves the context without a renderer, so callers check ok() before
    // asking for a frame; error is handed to both steps.
    if (!renderer.StartGl(window->glLoader(), window->glEs(), error)) return;
    renderer.presentToWindow = false;
    context.renderer = &renderer;
    context.systems.push_back(&renderer);
    context.screenWidth = window->drawableWidth();
    context.screenHeight = window->drawableHeight();
}

PixelImage OffscreenGame::Frame() {
    // Several games may exist at once, and GL calls go to whichever context is current.
    window->MakeCurrent();
    RunFrame(context, 1.0 / 60.0);
    return renderer.ReadPixels().value_or(PixelImage{});
}

bool Near(Vec4 pixel, Vec3 expected, float tolerance) {
    const Vec3 d = glm::abs(Vec3(pixel) - expected);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

}  // namespace engine::test
