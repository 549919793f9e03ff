// Cameras, rays and visibility in the null renderer: no GL, as in a plain headless run.
#include <gtest/gtest.h>

#include "FixtureRoom.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/NullServices.h"

namespace engine::test {
namespace {

// Puts a renderer into the context without starting GL on it, so cameras and renderers can
// register and answer visibility questions while nothing is drawn. It has to be both the context's
// renderer and one of its systems, since the frame loop is expected to reach it.
class NullRendererTest : public ::testing::Test {
protected:
    NullRendererTest() {
        context.renderer = &renderer;
        context.systems.push_back(&renderer);
    }
    Camera& AddCamera(Vec3 position, Vec3 euler = Vec3(0.0f)) {
        GameObject& o = context.world.CreateObject("Camera");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }
    MeshRenderer& AddBox(Vec3 position, int layer = 0) {
        GameObject& o = context.world.CreateObject("Box");
        o.layer = layer;
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<MeshRenderer>();
        // A unit box, so it reaches 0.5 to either side of its position; the far plane case below
        // relies on that.
        r.mesh = MakeBoxMesh(Vec3(1.0f));
        return r;
    }

    // The services and the renderer are constructed from the context, so it must be declared
    // before them and is destroyed after them.
    Context context;
    NullServices contextServices{context};
    Renderer renderer{context};
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(NullRendererTest, ScreenPointRayStartsAtTheNearPlaneWithPixelZeroBottomLeft) {
    Camera& camera = AddCamera({1, 5, 2}, {0, 90, 0});  // looking along +x
    // The middle of a 1280 x 720 screen, the size a context has here unless a test changes it.
    const Ray centre = camera.ScreenPointToRay({640, 360});
    ExpectNear(centre.direction, {1, 0, 0});
    ExpectNear(centre.origin, Vec3(1, 5, 2) + Vec3(camera.nearClipPlane, 0, 0));

    // Facing +x in a left-handed world, the screen's right is -z and its top is +y.
    const Ray bottomLeft = camera.ScreenPointToRay({0, 0});
    EXPECT_GT(bottomLeft.direction.z, 0.0f);
    EXPECT_LT(bottomLeft.direction.y, 0.0f);
    const Ray topRight = camera.ScreenPointToRay({1280, 720});
    EXPECT_LT(topRight.direction.z, 0.0f);
    EXPECT_GT(topRight.direction.y, 0.0f);
    // The top edge is half the vertical field of view above the centre.
    const Ray topCentre = camera.ScreenPointToRay({640, 720});
    // The direction has unit length, so the arcsine of its y is its angle above the horizon, and
    // the camera itself looks level.
    EXPECT_NEAR(glm::degrees(std::asin(topCentre.direction.y)), camera.fieldOfView / 2.0f, 1e-3f);
}

TEST_F(NullRendererTest, WorldToScreenPointUndoesScreenPointToRay) {
    Camera& camera = AddCamera({3, 4, -2}, {10, 30, 0});
    camera.fieldOfView = 75.0f;
    // Each pixel becomes a ray, a point on that ray is projected back, and the result must land on
    // the same pixel. Two distances show that depth does not shift it; the centre, a corner and
    // off-centre pixels cover the screen under a tilted, turned camera.
    for (const Vec2 pixel : {Vec2(640, 360), Vec2(0, 0), Vec2(1279, 10), Vec2(100, 700)}) {
        for (float distance : {1.0f, 50.0f}) {
            const Ray ray = camera.ScreenPointToRay(pixel);
            const Vec3 screen = camera.WorldToScreenPoint(ray.origin + ray.direction * distance);
            EXPECT_NEAR(screen.x, pixel.x, 0.05f);
            EXPECT_NEAR(screen.y, pixel.y, 0.05f);
        }
    }
    // The z of a screen point is the distance in front of the camera in world units, so 7 units
    // along its forward axis gives 7.
    EXPECT_NEAR(
        camera
            .WorldToScreenPoint(camera.transform().position() + camera.transform().forward() * 7.0f)
            .z,
        7.0f, 1e-4f);
}

TEST_F(NullRendererTest, RayFollowsTheContextsScreenSize) {
    Camera& camera = AddCamera({0, 0, 0});
    context.screenWidth = 200;
    context.screenHeight = 100;
    // With a 200 x 100 screen the centre moves to (100, 50), without the camera being told of the
    // new size.
    ExpectNear(camera.ScreenPointToRay({100, 50}).direction, {0, 0, 1});
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 10}).x, 100.0f, 1e-3f);
}

TEST_F(NullRendererTest, VisibilityAsksEveryEnabledCameraForFrustumAndLayer) {
    Camera& camera = AddCamera({0, 5, 0});
    camera.farClipPlane = 100.0f;
    // The camera sits at (0, 5, 0) looking along +z. The straddling box is centred at 100.4 but
    // its near face is at 99.9, inside the far plane at 100, so a test of centres alone would fail
    // this row.
    const struct {
        const char* what;
        Vec3 position;
        int layer;
        bool visible;
    } cases[] = {
        {"ahead", {0, 5, 20}, 0, true},
        {"behind", {0, 5, -20}, 0, false},
        {"far beyond the far plane", {0, 5, 150}, 0, false},
        {"straddling the far plane", {0, 5, 100.4f}, 0, true},
        {"outside the side planes", {60, 5, 20}, 0, false},
        {"on a layer the mask drops", {0, 5, 20}, 9, false},
    };
    // Clears bit 9 and leaves the other layers on. The row on layer 9 uses the same position as
    // "ahead", so nothing but its layer can hide it.
    camera.cullingMask = ~(1 << 9);
    for (const auto& c : cases) {
        EXPECT_EQ(AddBox(c.position, c.layer).isVisible(), c.visible) << c.what;
    }
}

TEST_F(NullRendererTest, VisibilityNeedsAnEnabledRendererAndAnEnabledCamera) {
    Camera& camera = AddCamera({0, 5, 0});
    MeshRenderer& box = AddBox({0, 5, 20});
    EXPECT_TRUE(box.isVisible());
    box.SetEnabled(false);
    EXPECT_FALSE(box.isVisible());
    box.SetEnabled(true);
    camera.gameObject().SetActive(false);
    EXPECT_FALSE(box.isVisible());
    // Stands on the far side at z = 40 and is turned round by 180 degrees, so the box at z = 20 is
    // 20 units ahead of it.
    Camera& second = AddCamera({0, 5, 40}, {0, 180, 0});
    EXPECT_TRUE(box.isVisible()) << "any camera counts";
    second.farClipPlane = second.nearClipPlane;
    EXPECT_FALSE(box.isVisible()) << "a camera whose clip range is empty sees nothing";

    GameObject& o = context.world.CreateObject("Sprite");
    o.transform().SetPosition({0, 5, 20});
    auto& sprite = o.AddComponent<SpriteRenderer>();
    // The second camera still has an empty clip range, so the first must be active again for the
    // sprite to be seen at all.
    camera.gameObject().SetActive(true);
    EXPECT_FALSE(sprite.isVisible()) << "no sprite, nothing to see";
    sprite.sprite = std::make_shared<Sprite>();
    sprite.sprite->texture = SolidTexture("T", 1, 2, 3);
    EXPECT_TRUE(sprite.isVisible());
}

// Candidates are added one at a time, and disabling the tagged camera brings back the plain one,
// so the tag is a preference and not a requirement.
TEST_F(NullRendererTest, MainCameraPrefersTheTaggedOneAndSkipsDisabledCameras) {
    EXPECT_EQ(Camera::main(context), nullptr);
    Camera& plain = AddCamera({0, 0, 0});
    EXPECT_EQ(Camera::main(context), &plain);
    Camera& tagged = AddCamera({0, 0, 0});
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(context), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(context), &plain);

    Context bare;  // no renderer at all: found among the objects
    NullServices bareServices{bare};
    GameObject& o = bare.world.CreateObject("Camera");
    Camera& found = o.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(bare), &found);
}

TEST_F(NullRendererTest, NullModeDrawsNothingClearsTheOverlayAndRefusesScreenshots) {
    LoadFixtureRoom(context);
    // Leftovers from an imagined earlier frame: the overlay must be emptied even when no drawing
    // consumes it, or it would grow from frame to frame.
    renderer.overlay().vertices.resize(4);
    renderer.overlay().draws.resize(1);
    RunFrame(context, 1.0 / 60.0);
    EXPECT_TRUE(renderer.overlay().vertices.empty());
    EXPECT_TRUE(renderer.overlay().draws.empty());
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_FALSE(renderer.ReadPixels().has_value());
    EXPECT_FALSE(renderer.Screenshot("unused.png"));
    // A single error for the frame and both refused reads together.
    EXPECT_EQ(context.log.errorCount(), 1);
}

TEST_F(NullRendererTest, SceneUnloadUnregistersEverything) {
    LoadFixtureRoom(context);
    // Makes sure the room's camera was registered, as the empty list after the unload would
    // otherwise prove nothing.
    EXPECT_EQ(renderer.cameras().size(), 1u);
    context.scenes.Register("Empty", [](Context&) {});
    context.scenes.LoadNow("Empty");
    EXPECT_TRUE(renderer.cameras().empty());
    EXPECT_EQ(Camera::main(context), nullptr);
}

// The inner block destroys the renderer while the context and its camera live on. Deactivating the
// camera then has to end the process with the contract message; the death test does this in a
// child process, so the test itself carries on.
TEST(RendererLifetimeDeathTest, AComponentReachingTheRendererAfterItWentAborts) {
    Context context;
    {
        Renderer renderer(context);
        context.renderer = &renderer;
        context.world.CreateObject("Camera").AddComponent<Camera>();
    }
    EXPECT_EQ(context.renderer, nullptr) << "the freed renderer left its slot";
    // OnDisable must never reach the freed renderer: it stops on the empty slot instead.
    EXPECT_DEATH(context.world.Find("Camera")->SetActive(false),
                 "broken contract: every service of a Context is given before use");
}

}  // namespace
}  // namespace engine::test
