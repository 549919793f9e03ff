// Drawing with GL on SDL's offscreen driver: needs no display, runs in CI.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "FixtureRoom.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"

namespace engine::test {
namespace {

// Formats red, green and blue for failure messages. Alpha is left out, so two colours that differ
// only in alpha print the same.
std::string Describe(Vec4 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", p.r, p.g, p.b);
    return text;
}

// GoogleTest makes a new fixture for each test, so every TEST_F here starts with its own game and
// renderer, and no scene, light or setting carries over from another test.
class OffscreenRender : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use the game
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(game.ok()) << game.error; }
    // Looks the camera up on each call, so it also works after a scene has been loaded anew. The
    // result is dereferenced unchecked: load a scene with a main camera first.
    Camera& MainCamera() { return *Camera::main(game.context); }
    /// The pixel at (x, y) with y counted from the bottom, as ScreenPointToRay takes it.
    static Vec4 PixelFromBottom(const PixelImage& image, int x, int y) {
        // Rows are stored from the top. In a 180-row image y = 0 reads row 179 and y = 45 reads
        // row 134.
        return image.At(x, image.height - 1 - y);
    }

    OffscreenGame game;
};

TEST_F(OffscreenRender, RoomShowsItsWallsAndTheSkyAboveThem) {
    LoadFixtureRoom(game.context);
    const PixelImage image = game.Frame();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 180);
    // Row 0 is the top of the picture, so row 5 looks above the wall, row 90 straight at it and
    // row 175 down at the floor.
    EXPECT_TRUE(Near(image.At(160, 90), RoomColors::kNorth)) << Describe(image.At(160, 90));
    EXPECT_TRUE(Near(image.At(160, 5), RoomColors::kSky)) << Describe(image.At(160, 5));
    EXPECT_TRUE(Near(image.At(160, 175), RoomColors::kFloor)) << Describe(image.At(160, 175));

    // The yaw turns clockwise seen from above: 0 looks north along +z, 90 east along +x and 270
    // west.
    MainCamera().transform().SetEulerAngles({0, 90, 0});  // east
    EXPECT_TRUE(Near(game.Frame().At(160, 90), RoomColors::kEast));
    MainCamera().transform().SetEulerAngles({0, 270, 0});
    EXPECT_TRUE(Near(game.Frame().At(160, 90), RoomColors::kWest));
}

TEST(OffscreenDesktopGl, RoomLooksTheSameOnTheDesktopCoreFallback) {
    OffscreenGame es;
    // The third argument asks for the desktop core profile. Both games are alive at the same time,
    // each with its own window and renderer.
    OffscreenGame core(320, 180, true);
    ASSERT_TRUE(es.ok()) << es.error;
    ASSERT_TRUE(core.ok()) << core.error;
    EXPECT_FALSE(core.window->glEs());
    EXPECT_EQ(core.renderer.glDescription().find("OpenGL ES"), std::string::npos)
        << core.renderer.glDescription();
    LoadFixtureRoom(es.context);
    LoadFixtureRoom(core.context);
    const PixelImage fromEs = es.Frame();
    // Checked against a known colour first, because two equally blank images would also pass the
    // comparison that follows.
    EXPECT_TRUE(Near(fromEs.At(160, 90), RoomColors::kNorth));
    // Compares every byte with no tolerance, so the two profiles have to agree on edges and
    // rounding as well as on flat areas.
    EXPECT_EQ(core.Frame().rgba, fromEs.rgba);
}

TEST(OffscreenAssets, TextureKeptAcrossGamesIsUploadedAgainByTheNextRenderer) {
    // Created outside the loop, so the material and its texture outlive the first game. The second
    // round hands the same texture object to a new renderer.
    auto material = SolidMaterial("Kept", 0, 255, 0);
    const auto build = [&](Context& ctx) {
        ctx.world.CreateObject("Camera").AddComponent<Camera>();
        GameObject& o = ctx.world.CreateObject("Box");
        o.transform().SetPosition({0, 0, 5});
        auto& r = o.AddComponent<MeshRenderer>();
        // A box with sides of 2 centred at z = 5 has its front face at z = 4 and covers the middle
        // pixel.
        r.mesh = MakeBoxMesh(Vec3(2.0f));
        r.material = material;
    };
    for (int round = 0; round < 2; ++round) {
        // Destroyed at the end of each round together with its renderer. If the texture's earlier
        // upload were taken to hold for the next renderer too, round 1 would fail to show green.
        OffscreenGame game;
        ASSERT_TRUE(game.ok()) << game.error;
        game.context.scenes.Register("Box", build);
        game.context.scenes.LoadNow("Box");
        EXPECT_TRUE(Near(game.Frame().At(160, 90), {0, 1, 0})) << "round " << round;
    }
}

TEST_F(OffscreenRender, ScreenshotFileHoldsTheDrawnFrameTopRowFirst) {
    LoadFixtureRoom(game.context);
    const PixelImage drawn = game.Frame();
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("chalkdust_shot_" + std::to_string(::getpid()) + ".png");
    // No further frame is drawn before the file is read: in this mode the call itself writes the
    // last drawn frame.
    ASSERT_TRUE(game.renderer.Screenshot(path.string()));
    int w = 0, h = 0, channels = 0;
    // The final 4 asks stb_image for RGBA whatever the file holds, so the byte count matches
    // PixelImage. The channels variable receives the file's own channel count.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    // Copied into a vector so the decoder's buffer can be freed before the checks below.
    const std::vector<std::uint8_t> png(
        data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    std::filesystem::remove(path);
    EXPECT_EQ(w, drawn.width);
    EXPECT_EQ(h, drawn.height);
    // stb_image returns the top row first, so equal vectors prove the row order as well as the
    // colours.
    EXPECT_EQ(png, drawn.rgba);

    EXPECT_FALSE(game.renderer.Screenshot("/nonexistent-folder/shot.png"));
    // A count of exactly 1 shows that the failed call logged one error and that the successful one
    // before it logged none.
    EXPECT_EQ(game.context.log.errorCount(), 1);
}

TEST_F(OffscreenRender, DrawingIntoTheWindowWritesTheScreenshotAfterTheNextFrame) {
    // In this mode Screenshot only records the request. It returns true straight away, and the
    // next Frame writes the file.
    game.renderer.presentToWindow = true;
    LoadFixtureRoom(game.context);
    const auto path = std::filesystem::temp_directory_path() /
                      ("chalkdust_window_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(game.renderer.Screenshot(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing drawn yet";
    game.Frame();
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    // Wrapped as a PixelImage so that At can be used for sampling.
    PixelImage png{w, h,
                   std::vector<std::uint8_t>(
                       data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
    stbi_image_free(data);
    std::filesystem::remove(path);
    EXPECT_TRUE(Near(png.At(160, 90), RoomColors::kNorth)) << Describe(png.At(160, 90));
    EXPECT_TRUE(Near(png.At(160, 5), RoomColors::kSky));
}

TEST_F(OffscreenRender, AmbientColourMultipliesSurfacesButNotTheSkyAndResetsOnLoad) {
    LoadFixtureRoom(game.context);
    // Kept as the reference for the last check, which expects the reloaded scene to match it byte
    // for byte.
    const PixelImage before = game.Frame();
    game.context.scenes.renderSettings().ambientLight = {0.5f, 0.25f, 1.0f, 1.0f};
    const PixelImage dim = game.Frame();
    EXPECT_NE(before.rgba, dim.rgba);
    // The product is taken per channel: red is halved, green is quartered and blue stays as it is.
    EXPECT_TRUE(Near(dim.At(160, 90), RoomColors::kNorth * Vec3(0.5f, 0.25f, 1.0f)))
        << Describe(dim.At(160, 90));
    EXPECT_TRUE(Near(dim.At(160, 175), RoomColors::kFloor * Vec3(0.5f, 0.25f, 1.0f)))
        << Describe(dim.At(160, 175));
    EXPECT_TRUE(Near(dim.At(160, 5), RoomColors::kSky));

    // Loading the scene again has to bring back the default ambient light. Nothing in the test
    // sets it back by hand.
    game.context.scenes.LoadNow("Room");
    EXPECT_EQ(game.Frame().rgba, before.rgba);
}

// A directional light adds to the ambient light on the faces turned to it, and the ambient
// colour multiplies both; the sky, faces turned away and inactive lights get nothing from it.
TEST_F(OffscreenRender, DirectionalLightBrightensFacesTurnedToItWithinTheAmbient) {
    struct Row {
        const char* name;
        Vec3 euler;  // the light's rotation: travels along its +Z
        Vec4 ambient;
        Vec4 color;
        float intensity;
        bool active;
        // Each factor is ambient * (1 + colour * intensity * cosine), with the cosine taken
        // between the light's direction and the face and cut off at 0 for faces turned away.
        Vec3 wallFactor, floorFactor;  // what the north wall and the floor are multiplied by
    };
    const Vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Vec4 white{1.0f};
    const Vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
    const Vec4 tinted{0.5f, 0.25f, 1.0f, 1.0f};
    // The cosine of 45 degrees, about 0.707. In the slanting row both factors become 0.5 * (1 +
    // 0.8 * 0.707), about 0.78.
    const float slant = std::sqrt(0.5f);  // 45 degrees from both faces
    for (const Row& row : {
             // The inactive light points straight at the wall, so if it still counted the wall
             // factor would be 1.0 instead of 0.5. In the coloured row, intensity 0.5 turns the
             // light (1, 0.5, 0) into the added (0.5, 0.25, 0), hence the 1.5, 1.25 and 1.0.
             Row{"ambient alone", {0, 0, 0}, grey, white, 1.0f, false, Vec3(0.5f), Vec3(0.5f)},
             Row{"straight at the wall",
                 {0, 0, 0},
                 grey,
                 white,
                 1.0f,
                 true,
                 Vec3(1.0f),
                 Vec3(0.5f)},
             Row{"slanting down onto both",
                 {45, 0, 0},
                 grey,
                 white,
                 0.8f,
                 true,
                 Vec3(0.5f * (1.0f + 0.8f * slant)),
                 Vec3(0.5f * (1.0f + 0.8f * slant))},
             Row{"from behind the wall",
                 {0, 180, 0},
                 grey,
                 white,
                 1.0f,
                 true,
                 Vec3(0.5f),
                 Vec3(0.5f)},
             Row{"coloured, in a coloured ambient",
                 {0, 0, 0},
                 tinted,
                 {1.0f, 0.5f, 0.0f, 1.0f},
                 0.5f,
                 true,
                 Vec3(0.5f, 0.25f, 1.0f) * Vec3(1.5f, 1.25f, 1.0f),
                 Vec3(0.5f, 0.25f, 1.0f)},
             Row{"black ambient", {0, 0, 0}, black, white, 4.0f, true, Vec3(0.0f), Vec3(0.0f)},
         }) {
        SCOPED_TRACE(row.name);
        // Reloading for each row removes the previous row's sun; otherwise the lights would add
        // up. The ambient colour is set after the load because loading resets it.
        LoadFixtureRoom(game.context);
        game.context.scenes.renderSettings().ambientLight = row.ambient;
        GameObject& sun = game.context.world.CreateObject("Sun");
        sun.transform().SetEulerAngles(row.euler);
        auto& light = sun.AddComponent<Light>();
        light.color = row.color;
        light.intensity = row.intensity;
        // Deactivates the whole object rather than the Light component, so this covers lights
        // switched off through their object.
        sun.SetActive(row.active);
        const PixelImage image = game.Frame();
        const Vec3 wall = RoomColors::kNorth * row.wallFactor;
        const Vec3 floor = RoomColors::kFloor * row.floorFactor;
        EXPECT_TRUE(Near(image.At(160, 90), wall)) << Describe(image.At(160, 90));
        EXPECT_TRUE(Near(image.At(160, 175), floor)) << Describe(image.At(160, 175));
        EXPECT_TRUE(Near(image.At(160, 5), RoomColors::kSky)) << Describe(image.At(160, 5));
    }
}

// The left pane is opaque and unlit, the right one lit and half transparent, and a half
// transparent sprite hangs above the centre. All three are white, so what a pixel shows comes from
// ambient light and blending alone.
TEST_F(OffscreenRender, UnlitSurfacesIgnoreAmbientAndBlendedOnesShowTheSkyBehind) {
    game.context.scenes.Register("Panes", [](Context& ctx) {
        ctx.scenes.renderSettings().ambientLight = {0.5f, 0.5f, 0.5f, 1.0f};
        auto sky = std::make_shared<Material>();
        // As fractions these bytes are 0.4, 0.6 and 1.0, which the last check compares with
        // RoomColors::kSky.
        sky->texture = SolidTexture("Sky", 102, 153, 255);
        ctx.scenes.renderSettings().skybox = sky;
        ctx.world.CreateObject("Camera").AddComponent<Camera>();
        const auto pane = [&](Vec3 at, bool unlit, bool transparent) {
            GameObject& o = ctx.world.CreateObject("Pane");
            o.transform().SetPosition(at);
            auto& r = o.AddComponent<MeshRenderer>();
            r.mesh = MakeQuadMesh(2, 2);
            // Each pane gets its own material, because the flags set below belong to the material
            // and would otherwise apply to both panes.
            r.material = SolidMaterial("White", 255, 255, 255);
            r.material->unlit = unlit;
            r.material->transparent = transparent;
            r.material->color.a = transparent ? 0.5f : 1.0f;
        };
        pane({-2, 0, 5}, true, false);
        pane({2, 0, 5}, false, true);
        GameObject& o = ctx.world.CreateObject("Ghost");
        o.transform().SetPosition({0, 2, 5});
        auto& ghost = o.AddComponent<SpriteRenderer>();
        ghost.sprite = std::make_shared<Sprite>();
        ghost.sprite->texture = SolidTexture("White", 255, 255, 255);
        // The 4 x 4 texture at 2 pixels per unit gives a sprite 2 units wide, the same size as the
        // panes.
        ghost.sprite->pixelsPerUnit = 2.0f;
        ghost.color.a = 0.5f;
    });
    game.context.scenes.LoadNow("Panes");
    const PixelImage image = game.Frame();
    // White under the 0.5 ambient is 0.5, and alpha 0.5 halves it to 0.25. Half of the sky is
    // added, giving about (0.45, 0.55, 0.75). The sprite is expected to match, so ambient light
    // applies to sprites too.
    const Vec3 overSky = Vec3(0.25f) + RoomColors::kSky * 0.5f;
    // At depth 5, two units cover about 62 pixels. The panes at x = -2 and x = 2 are therefore
    // centred at columns 98 and 222, and the sprite at y = 2 on row 28.
    EXPECT_TRUE(Near(image.At(98, 90), Vec3(1.0f))) << Describe(image.At(98, 90));
    EXPECT_TRUE(Near(image.At(222, 90), overSky, 0.01f)) << Describe(image.At(222, 90));
    EXPECT_TRUE(Near(image.At(160, 28), overSky, 0.01f)) << Describe(image.At(160, 28));
    // Below the centre, where no object lies, the sky keeps its full colour under the dimmed
    // ambient.
    EXPECT_TRUE(Near(image.At(160, 150), RoomColors::kSky));
}

TEST_F(OffscreenRender, FarClipHidesWhatLiesBeyondIt) {
    LoadFixtureRoom(game.context);
    const struct {
        // The north wall is 15 away, so 16 keeps it and 14 cuts it off. With 0 no surface is left,
        // yet the sky is still drawn, since the clip distance does not apply to it.
        float farClip;
        Vec3 centre;
    } cases[] = {{1000.0f, RoomColors::kNorth},
                 {16.0f, RoomColors::kNorth},
                 {14.0f, RoomColors::kSky},
                 {0.0f, RoomColors::kSky}};
    for (const auto& c : cases) {
        MainCamera().farClipPlane = c.farClip;
        const Vec4 centre = game.Frame().At(160, 90);
        EXPECT_TRUE(Near(centre, c.centre)) << "far " << c.farClip << ": " << Describe(centre);
    }
}

TEST_F(OffscreenRender, CullingMaskHidesLayersAndVisibilityFollowsIt) {
    LoadFixtureRoom(game.context);
    GameObject& box = game.context.world.CreateObject("Marker");
    // Layers are bit positions in the camera's mask: layer 8 is tested by the bit 1 << 8.
    box.layer = 8;
    // Stands between the camera and the north wall, so the centre pixel is white while the box is
    // drawn and shows the wall once it is hidden.
    box.transform().SetPosition({0, 5, 8});
    auto& renderer = box.AddComponent<MeshRenderer>();
    renderer.mesh = MakeBoxMesh(Vec3(2.0f));
    renderer.material = SolidMaterial("White", 255, 255, 255);

    EXPECT_TRUE(Near(game.Frame().At(160, 90), Vec3(1.0f)));
    // Visibility is a result of drawing, so it is read after a Frame. Changing the mask alone is
    // not expected to update it before the next one.
    EXPECT_TRUE(renderer.isVisible());
    // Clears bit 8 and leaves every other layer on, so the wall stays visible.
    MainCamera().cullingMask = ~(1 << 8);
    EXPECT_TRUE(Near(game.Frame().At(160, 90), RoomColors::kNorth));
    EXPECT_FALSE(renderer.isVisible());
}

TEST_F(OffscreenRender, FogFadesDistantSurfacesTowardsItsColour) {
    LoadFixtureRoom(game.context);
    RenderSettings& settings = game.context.scenes.renderSettings();
    settings.fog = true;
    settings.fogColor = {0.0f, 0.0f, 0.0f, 1.0f};
    settings.fogStartDistance = 0.0f;
    settings.fogEndDistance = 30.0f;  // the north wall, 15 away, keeps half its colour
    // The fog is linear between start and end: (30 - 15) / 30 leaves 0.5 of the wall's colour, and
    // the black fog adds nothing to it.
    const Vec4 centre = game.Frame().At(160, 90);
    EXPECT_TRUE(Near(centre, RoomColors::kNorth * 0.5f, 0.02f)) << Describe(centre);
    // The sky has no distance to fade by and keeps its colour.
    EXPECT_TRUE(Near(game.Frame().At(160, 5), RoomColors::kSky));
}

TEST_F(OffscreenRender, TextureEditsShowOnceTheirVersionIsBumped) {
    LoadFixtureRoom(game.context);
    // Draws once so that the texture is already uploaded before its pixels are edited.
    game.Frame();
    auto* wall = game.context.world.Find("Level/North")->GetComponent<MeshRenderer>();
    Texture& texture = *wall->material->texture;
    // Texels are four bytes in RGBA order, so offset 1 is green. Raising it turns the red wall
    // yellow, (1, 1, 0), once the upload happens.
    for (std::size_t i = 0; i < texture.pixels.size(); i += 4) texture.pixels[i + 1] = 255;
    EXPECT_TRUE(Near(game.Frame().At(160, 90), RoomColors::kNorth))
        << "uploaded only when the version changes";
    ++texture.version;
    EXPECT_TRUE(Near(game.Frame().At(160, 90), Vec3(1.0f, 1.0f, 0.0f)));
}

/// The first of the boxes (centre, half size) that the ray hits, by the slab method.
std::optional<std::size_t> FirstHit(const Ray& ray,
                                    const std::vector<std::pair<Vec3, Vec3>>& boxes) {
    std::optional<std::size_t> best;
    // Larger than any distance in these scenes, so the first hit is accepted.
    float bestT = 1e30f;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Vec3 lo = boxes[i].first - boxes[i].second, hi = boxes[i].first + boxes[i].second;
        // Ray parameters at which each axis meets the two planes of the box. A direction component
        // of 0 divides to infinity, which leaves that axis without a limit when the origin lies
        // between its planes.
        const Vec3 a = (lo - ray.origin) / ray.direction, b = (hi - ray.origin) / ray.direction;
        // A negative direction component reaches the high plane first, so the two values are
        // sorted on each axis.
        const Vec3 near = glm::min(a, b), far = glm::max(a, b);
        // The ray is inside the box only while it is inside all three slabs: from the last entry
        // to the first exit.
        const float enter = glm::max(glm::max(near.x, near.y), near.z);
        const float exit = glm::min(glm::min(far.x, far.y), far.z);
        // Rejects rays that miss, boxes wholly behind the origin, and boxes farther than the best
        // so far; on a tie the earlier index stays. Looking along +z from the origin, box 0 at z =
        // 10 is entered at 9 and box 3 at z = 20 at 17, so box 0 wins.
        if (enter <= exit && exit > 0.0f && enter < bestT) {
            bestT = enter;
            best = i;
        }
    }
    return best;
}

// Checks ScreenPointToRay against the renderer: the box found by FirstHit on the CPU must be the
// one whose colour the pixel shows. An error in either the projection or its inverse makes the two
// disagree.
TEST_F(OffscreenRender, ScreenPointRayHitsWhatThatPixelShows) {
    const std::vector<std::pair<Vec3, Vec3>> boxes = {{{0, 0, 10}, Vec3(1.0f)},
                                                      {{-6, -3, 12}, Vec3(1.5f)},
                                                      {{5, 2.5f, 9}, Vec3(1.0f)},
                                                      {{0, 0, 20}, Vec3(3.0f)}};
    // Shares its indices with boxes. Each colour is different and none is black, so a pixel tells
    // which box it shows, or that it shows none.
    const Vec3 colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    game.context.scenes.Register("Boxes", [&](Context& ctx) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            GameObject& o = ctx.world.CreateObject("Box" + std::to_string(i));
            o.transform().SetPosition(boxes[i].first);
            auto& r = o.AddComponent<MeshRenderer>();
            // The list holds half sizes while MakeBoxMesh takes full ones.
            r.mesh = MakeBoxMesh(boxes[i].second * 2.0f);
            const Vec3 c = colors[i] * 255.0f;
            r.material = SolidMaterial(o.name, int(c.r), int(c.g), int(c.b));
        }
        ctx.world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
    });
    game.context.scenes.LoadNow("Boxes");
    const PixelImage image = game.Frame();
    Camera& camera = MainCamera();
    // Centre, then one point in each quadrant; y counts from the bottom.
    const struct {
        Vec2 pixel;
        // Index into boxes, or empty for the background. Pixel (180, 90) lies 20 columns right of
        // the centre: box 0 reaches about 17 there and box 3 behind it about 27, so the ray has to
        // pass the near box and hit the far one.
        std::optional<std::size_t> box;
    } cases[] = {
        {{160, 90}, 0}, {{60, 45}, 1}, {{255, 140}, 2}, {{180, 90}, 3}, {{20, 170}, std::nullopt}};
    for (const auto& c : cases) {
        const auto hit = FirstHit(camera.ScreenPointToRay(c.pixel), boxes);
        // Fatal, because the index picks the colour expected further down.
        ASSERT_EQ(hit, c.box) << "pixel " << c.pixel.x << "," << c.pixel.y;
        const Vec4 shown = PixelFromBottom(image, int(c.pixel.x), int(c.pixel.y));
        // Without a hit the pixel shows the camera's background, which the scene sets to black.
        const Vec3 expected = hit ? colors[*hit] : Vec3(0.0f);
        EXPECT_TRUE(Near(shown, expected))
            << "pixel " << c.pixel.x << "," << c.pixel.y << " shows " << Describe(shown);
    }
}

/// The size in pixels of the box around every pixel of one colour.
Vec2 Extent(const PixelImage& image, Vec3 color) {
    // The limits start inside out, so the first match sets all four. If none is found maxX stays
    // -1 and the size returned is 0 x 0.
    int minX = image.width, maxX = -1, minY = image.height, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!Near(image.At(x, y), color)) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return Vec2(0.0f);
    // Both ends are included: columns 10 to 12 make a width of 3.
    return {float(maxX - minX + 1), float(maxY - minY + 1)};
}

TEST_F(OffscreenRender, SpriteIsDrawnInItsTransformsPlane) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = SolidTexture("Cyan", 0, 255, 255);
    sprite->pixelsPerUnit = 1.0f;  // 4 x 4 units
    game.context.scenes.Register("Sprite", [&](Context& ctx) {
        ctx.world.CreateObject("Camera").AddComponent<Camera>().transform().SetPosition({0, 5, 0});
        GameObject& o = ctx.world.CreateObject("Sprite");
        o.AddComponent<SpriteRenderer>().sprite = sprite;
    });
    game.context.scenes.LoadNow("Sprite");
    Transform& t = game.context.world.Find("Sprite")->transform();
    const Vec3 cyan{0, 1, 1};

    t.SetPosition({0, 5, 20});
    // Four units at distance 20 cover about 31 pixels each way, well over the 20 asked for below.
    const Vec2 upright = Extent(game.Frame(), cyan);
    EXPECT_GT(upright.x, 20.0f);
    EXPECT_NEAR(upright.x, upright.y, 2.0f);

    // Laid flat about 5 below the camera, the sprite reaches from z = 18 to z = 22. Its edges
    // appear roughly 43 and 35 rows below the centre, a strip about 8 high.
    t.SetPosition({0, 0.05f, 20});
    t.SetEulerAngles({90, 0, 0});
    const Vec2 flat = Extent(game.Frame(), cyan);
    EXPECT_NEAR(flat.x, upright.x, 3.0f) << "its width along x stays";
    EXPECT_GT(flat.y, 2.0f);
    EXPECT_LT(flat.y, upright.y / 3.0f) << "seen at a grazing angle it is a thin strip";

    // Now the sprite's plane holds the line of sight, so hardly any width is left to see.
    t.SetEulerAngles({0, 90, 0});  // edge on
    EXPECT_LT(Extent(game.Frame(), cyan).x, 3.0f);
}

TEST_F(OffscreenRender, SpriteTintFlipAndFramePickTheRightTexels) {
    // Left half red, right half blue; the sprite's rectangle takes the whole texture.
    auto texture = SolidTexture("Halves", 255, 0, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            std::uint8_t* p = &texture->pixels[static_cast<std::size_t>(y * 4 + x) * 4];
            // Turns a red texel blue; green and alpha stay as they were.
            p[0] = 0, p[2] = 255;
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->pixelsPerUnit = 1.0f;
    SpriteRenderer* renderer = nullptr;
    game.context.scenes.Register("Sprite", [&](Context& ctx) {
        ctx.world.CreateObject("Camera").AddComponent<Camera>();
        GameObject& o = ctx.world.CreateObject("Sprite");
        o.transform().SetPosition({0, 0, 5});
        // Set while LoadNow runs the builder. The pointer refers to a component owned by the
        // loaded scene, so it is usable only as long as that scene stays.
        renderer = &o.AddComponent<SpriteRenderer>();
        renderer->sprite = sprite;
    });
    game.context.scenes.LoadNow("Sprite");
    // The sprite spans about 124 columns around 160, so these two lie on either side of the seam
    // between the halves.
    const int left = 150, right = 170;
    PixelImage image = game.Frame();
    EXPECT_TRUE(Near(image.At(left, 90), {1, 0, 0})) << Describe(image.At(left, 90));
    EXPECT_TRUE(Near(image.At(right, 90), {0, 0, 1}));
    renderer->flipX = true;
    image = game.Frame();
    EXPECT_TRUE(Near(image.At(left, 90), {0, 0, 1}));
    // The tint multiplies the texel: (1, 0, 0) becomes (0.5, 0, 0). The flip is undone so that the
    // left side is red again.
    renderer->color = {0.5f, 1.0f, 1.0f, 1.0f};
    renderer->flipX = false;
    EXPECT_TRUE(Near(game.Frame().At(left, 90), {0.5f, 0, 0}));
    renderer->SetEnabled(false);
    EXPECT_TRUE(Near(game.Frame().At(left, 90), {0, 0, 0}));
}

TEST_F(OffscreenRender, OverlayDrawsOverTheViewAndIsClearedAfterwards) {
    LoadFixtureRoom(game.context);
    // Vertices are in window pixels from the top left corner, each with a texture coordinate and a
    // colour.
    OverlayBatch& overlay = game.renderer.overlay();
    // A white quad over the top-left 40 x 20 pixels, tinted half transparent green.
    const Vec4 tint{0, 1, 0, 0.5f};
    overlay.vertices = {{{0, 0}, {0, 0}, tint},
                        {{40, 0}, {1, 0}, tint},
                        {{40, 20}, {1, 1}, tint},
                        {{0, 20}, {0, 1}, tint}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    overlay.indices = {0, 1, 2, 0, 2, 3};
    // No texture, first index 0, six indices: only the vertex colour shows.
    overlay.draws.push_back(OverlayBatch::Draw{nullptr, 0, 6});
    const PixelImage image = game.Frame();
    // Half the sky plus half green: (0.4, 0.6, 1.0) becomes about (0.2, 0.8, 0.5).
    EXPECT_TRUE(Near(image.At(10, 5), RoomColors::kSky * 0.5f + Vec3(0, 0.5f, 0), 0.01f))
        << Describe(image.At(10, 5));
    EXPECT_TRUE(Near(image.At(60, 5), RoomColors::kSky));
    // Frame empties the batch once it is drawn, so an overlay has to be filled again for each
    // frame; the last check sees the plain sky return.
    EXPECT_TRUE(overlay.vertices.empty());
    EXPECT_TRUE(overlay.draws.empty());
    EXPECT_TRUE(Near(game.Frame().At(10, 5), RoomColors::kSky));
}

TEST_F(OffscreenRender, StaticBatchDrawsAWholeLevelInOneCallPerMaterial) {
    game.context.scenes.Register("Grid", [](Context& ctx) {
        StaticBatch batch;
        const std::shared_ptr<Material> materials[] = {SolidMaterial("A", 200, 0, 0),
                                                       SolidMaterial("B", 0, 200, 0),
                                                       SolidMaterial("C", 0, 0, 200)};
        // Twenty columns and fifteen rows, 10 units apart. The index modulo 3 gives each material
        // 100 boxes spread over the whole grid.
        for (int i = 0; i < 300; ++i) {
            const int row = i / 20;
            batch.AddBox(materials[i % 3], {float(i % 20) * 10.0f - 100.0f, 5, float(row) * 10.0f},
                         {1, 10, 1});
        }
        // A box has 12 triangles, and 300 * 12 = 3600.
        EXPECT_EQ(batch.triangleCount(), 3600u);
        batch.Build(ctx, "Level");
        ctx.world.CreateObject("Camera").AddComponent<Camera>().transform().SetPosition(
            {0, 5, -20});
    });
    game.context.scenes.LoadNow("Grid");
    // The statistics describe a drawn frame, so one is needed before they are read.
    game.Frame();
    // One mesh per material instead of 300. The triangle count shows that merging lost no box.
    EXPECT_EQ(game.renderer.stats().meshes, 3);
    EXPECT_EQ(game.renderer.stats().triangles, 3600u);
}

TEST_F(OffscreenRender, BadTextureIsReportedOnceAndDrawnWhite) {
    LoadFixtureRoom(game.context);
    auto* wall = game.context.world.Find("Level/North")->GetComponent<MeshRenderer>();
    // Seven bytes do not even make two whole RGBA texels, so the data cannot match the texture's
    // size.
    wall->material->texture->pixels.resize(7);
    // Without the new version the renderer would not look at the pixels again.
    ++wall->material->texture->version;
    EXPECT_TRUE(Near(game.Frame().At(160, 90), Vec3(1.0f)));
    // A second frame with the same bad texture must not log again; the count below covers both
    // frames.
    game.Frame();
    EXPECT_EQ(game.context.log.warningCount(), 1);
}

TEST_F(OffscreenRender, OneSidedSurfacesHideTheirBacksUnlessDoubleSided) {
    MeshRenderer* quad = nullptr;
    game.context.scenes.Register("Quad", [&](Context& ctx) {
        ctx.world.CreateObject("Camera").AddComponent<Camera>();
        GameObject& o = ctx.world.CreateObject("Quad");
        o.transform().SetPosition({0, 0, 5});
        quad = &o.AddComponent<MeshRenderer>();
        quad->mesh = MakeQuadMesh(2, 2);
        quad->material = SolidMaterial("White", 255, 255, 255);
    });
    game.context.scenes.LoadNow("Quad");
    EXPECT_TRUE(Near(game.Frame().At(160, 90), Vec3(1.0f)))
        << "its front faces -z, towards the camera";
    // Half a turn shows the camera the quad's back, which is skipped and leaves the black
    // background.
    quad->transform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(game.Frame().At(160, 90), Vec3(0.0f)));
    // Set on the material after it has been drawn, and expected to count from the next frame.
    quad->material->doubleSided = true;
    EXPECT_TRUE(Near(game.Frame().At(160, 90), Vec3(1.0f)));
}

}  // namespace
}  // namespace engine::test
