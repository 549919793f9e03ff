// Physics over the shared fixture level: ray casts, trigger pairs, the character controller.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ScreenRay.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/FixtureLevel.h"
#include "tests/engine/physics/TriggerRecorder.h"

namespace {

using engine::Vec3;
using fixture::Box;
using fixture::TriggerRecorder;

class PhysicsTest : public ::testing::Test {
protected:
    // Passes false for buildNav, so the level has colliders but no navigation mesh.
    void SetUp() override { level = fixture::Build(game, false); }
    engine::Context& ctx() { return game.ctx; }
    // Declared before level, whose raw pointers refer to objects in this game's world, so level is
    // destroyed first.
    fixture::Game game;
    fixture::Level level;
};

// --- Ray casts ---------------------------------------------------------------------------
// Along z = -10 at height 2, heading +x: a layer-2 box, a trigger on layer 0, a layer-8 box and
// a layer-9 box, in that order.
class RaycastTest : public PhysicsTest {
protected:
    // At height 2 and z = -10 the ray used by Cast clears the level's own floor and walls, so only
    // these four boxes lie on its path. Their near faces are at x = -9.5, -6.5, -0.5 and 5.5.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box(ctx(), "Layer2", {-9.0f, 2.0f, -10.0f}, Vec3{1.0f}, 2);
        Box(ctx(), "Trigger0", {-6.0f, 2.0f, -10.0f}, Vec3{1.0f}, 0, true);
        layer8 = &Box(ctx(), "Layer8", {0.0f, 2.0f, -10.0f}, Vec3{1.0f}, 8);
        Box(ctx(), "Layer9", {6.0f, 2.0f, -10.0f}, Vec3{1.0f}, 9);
    }
    // The ray starts at x = -15, so a hit's distance is its x plus 15.
    std::optional<engine::RaycastHit> Cast(std::uint32_t mask, engine::QueryTriggers triggers) {
        return game.physics.Raycast(engine::Ray{{-15.0f, 2.0f, -10.0f}, {1.0f, 0.0f, 0.0f}},
                                    engine::kInfinity, mask, triggers);
    }
    engine::GameObject* layer8 = nullptr;
};

TEST_F(RaycastTest, LayerMaskAndTriggerChoice) {
    using engine::QueryTriggers;
    struct Row {
        std::uint32_t mask;
        QueryTriggers triggers;
        const char* expected;  // nullptr: nothing hit
    };
    // Each row expects the nearest box that survives both filters. Mask 769 is 1 + 256 + 512, bits
    // 0, 8 and 9: it drops Layer2, and Ignore then drops Trigger0, which leaves Layer8.
    const Row rows[] = {
        {769, QueryTriggers::Ignore, "Layer8"},     // sight: layers 0, 8, 9, no triggers
        {769, QueryTriggers::Collide, "Trigger0"},  // triggers hit when asked
        {engine::kDefaultRaycastLayers, QueryTriggers::Collide,
         "Trigger0"},  // layer 2 seen through
        {engine::kAllLayers, QueryTriggers::Collide, "Layer2"},
        {1u << 9, QueryTriggers::Collide, "Layer9"},
        {1u << 5, QueryTriggers::Collide, nullptr},  // nothing on layer 5
    };
    for (const Row& row : rows) {
        // All rows fail on the same source lines, so the trace says which mask was in use.
        SCOPED_TRACE(testing::Message() << "mask " << row.mask);
        const auto hit = Cast(row.mask, row.triggers);
        if (row.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // Must be an ASSERT, because the checks after it dereference the hit.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->gameObject->name, row.expected);
        EXPECT_EQ(hit->transform, &hit->gameObject->transform());
        EXPECT_EQ(&hit->collider->gameObject(), hit->gameObject);
    }
    // The first hit's geometry: the layer-8 box's face at x = -0.5.
    const auto hit = Cast(769, QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    // From the origin at x = -15 to the face at x = -0.5 is 14.5.
    EXPECT_NEAR(hit->distance, 14.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, NothingHitReportsNothing) {
    // This ray starts at the centre of the Layer8 box and goes up, so it also relies on the rule
    // that a collider containing the start is not reported.
    EXPECT_FALSE(
        game.physics.Raycast(engine::Ray{{0.0f, 2.0f, -10.0f}, {0.0f, 1.0f, 0.0f}}).has_value());
    // A reach of 3 ends at x = -12, while the nearest face on the path is at x = -9.5.
    EXPECT_FALSE(game.physics.Raycast(engine::Ray{{-15.0f, 2.0f, -10.0f}, {1.0f, 0.0f, 0.0f}}, 3.0f)
                     .has_value());
}

TEST_F(RaycastTest, DisabledColliderIsNotHitAtOnce) {
    // No frame runs between a switch and the cast after it, so the query itself has to honour the
    // new state. The component's own switch and the whole object's are tried in turn.
    auto* box = layer8->GetComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    EXPECT_EQ(Cast(769, engine::QueryTriggers::Ignore)->gameObject->name, "Layer9");
    box->SetEnabled(true);
    EXPECT_EQ(Cast(769, engine::QueryTriggers::Ignore)->gameObject->name, "Layer8");
    layer8->SetActive(false);
    EXPECT_EQ(Cast(769, engine::QueryTriggers::Ignore)->gameObject->name, "Layer9");
}

TEST_F(RaycastTest, MovedColliderIsSeenAtOnceAndAStartInsideIsNotReported) {
    // Again without a frame in between. The box now spans x from -12.5 to -11.5, which puts it
    // ahead of all the others.
    layer8->transform().SetPosition({-12.0f, 2.0f, -10.0f});
    const auto hit = Cast(769, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.x, -12.5f, 1e-3f);
    // From inside the layer-8 box, the ray reports the next collider.
    const auto inside =
        game.physics.Raycast(engine::Ray{{-12.0f, 2.0f, -10.0f}, {1.0f, 0.0f, 0.0f}},
                             engine::kInfinity, 769, engine::QueryTriggers::Ignore);
    // Layer2 and Trigger0 also lie ahead of this start, but the mask drops the first and Ignore
    // the second, so Layer9 comes next.
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->gameObject->name, "Layer9");
}

TEST_F(PhysicsTest, MeshColliderIsHitOnItsSurface) {
    // A ramp of two triangles rising from y = 0 at x = 0 to y = 4 at x = 4, south of the wall.
    auto mesh = std::make_shared<engine::CollisionMesh>();
    mesh->vertices = {{0, 0, -8}, {4, 4, -8}, {4, 4, -4}, {0, 0, -4}};
    // Both triangles share the diagonal from vertex 0 to vertex 2. In this order their edge cross
    // products point down, (16, -16, 0), so the upward normal expected below shows that the result
    // does not simply follow the winding.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    engine::GameObject& ramp = ctx().world.CreateObject("Ramp");
    ramp.AddComponent<engine::MeshCollider>().mesh = mesh;
    // The ray meets the 45 degree ramp at (2, 2, -6), exactly on the shared diagonal. A gap
    // between the triangles would let it through to the floor at y = 0. The unit normal there has
    // y of about 0.707, just over the bound of 0.7.
    const auto hit = game.physics.Raycast(engine::Ray{{2.0f, 10.0f, -6.0f}, {0.0f, -1.0f, 0.0f}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, &ramp);
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
    EXPECT_GT(hit->normal.y, 0.7f);  // faces the ray's origin
}

TEST(ScreenRay, CentreLooksAlongTheCameraAndCornersSpread) {
    engine::CameraView cam;
    cam.position = {0.0f, 5.0f, 0.0f};
    cam.rotation = engine::EulerToQuat({0.0f, 90.0f, 0.0f});  // yaw +90: forward is +X
    const engine::Vec2 centre = engine::ScreenCentre(1280, 720);
    EXPECT_EQ(centre, engine::Vec2(640.0f, 360.0f));
    const engine::Ray ray = engine::ScreenPointToRay(cam, centre, 1280, 720);
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
    // The camera stands at x = 0 and looks along +X, so a ray that starts on the near plane has x
    // equal to nearClip.
    EXPECT_NEAR(ray.origin.x, cam.nearClip, 1e-5f);
    // Pixel (0, 0) is the bottom-left corner: the ray leans down.
    EXPECT_LT(engine::ScreenPointToRay(cam, {0.0f, 0.0f}, 1280, 720).direction.y, 0.0f);
}

// --- Triggers ------------------------------------------------------------------------------
class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The zone spans x from -2 to 2, on the line the flyer travels.
        trigger = &Box(ctx(), "Zone", {0.0f, 1.0f, -10.0f}, Vec3{4.0f}, 0, true);
        zone = &trigger->AddComponent<TriggerRecorder>();
    }
    /// A kinematic sphere flying +x at 10 units/s from x = -6.
    engine::GameObject& Flyer() {
        engine::GameObject& o = ctx().world.CreateObject("Flyer");
        o.transform().SetPosition({-6.0f, 1.0f, -10.0f});
        o.AddComponent<engine::SphereCollider>().radius = 0.5f;
        o.AddComponent<engine::Rigidbody>().velocity = {10.0f, 0.0f, 0.0f};
        // The flyer pointer stays null until Flyer() is called, and each call points it at the
        // newest sphere.
        flyer = &o.AddComponent<TriggerRecorder>();
        return o;
    }
    engine::GameObject* trigger = nullptr;
    TriggerRecorder* zone = nullptr;
    TriggerRecorder* flyer = nullptr;
};

TEST_F(TriggerTest, KinematicBodyEntersStaysEveryStepAndExitsOnce) {
    zone->SetEnabled(false);  // disabled components still get trigger callbacks
    Flyer();
    // With radius 0.5 the sphere overlaps the zone while its centre is between x = -2.5 and 2.5.
    // It has covered 12 units by the end, from -6 to 6, so the exit falls well inside the run.
    game.Frames(60);  // 1.2 s: the sphere crosses the 4-unit box in 0.5 s
    // Both objects of the pair must get the same sequence of callbacks.
    for (TriggerRecorder* r : {zone, flyer}) {
        ASSERT_EQ(r->Count('E'), 1);
        ASSERT_EQ(r->Count('X'), 1);
        const long enter = r->events.front().step;
        const long exit = r->events.back().step;
        EXPECT_EQ(r->events.back().kind, 'X');
        // One stay per fixed step between enter and exit, none on those steps.
        EXPECT_EQ(r->Count('S'), exit - enter - 1);
        // 5 units at 10 units/s take 0.5 s, about 25 steps of 0.02 s. The bound leaves room for
        // the steps lost at either end.
        EXPECT_GT(r->Count('S'), 20);
        // The i-th event must come i steps after the enter, so a skipped or doubled stay fails
        // even if the total is right.
        for (std::size_t i = 1; i + 1 < r->events.size(); ++i)
            EXPECT_EQ(r->events[i].step, enter + long(i));
    }
    EXPECT_EQ(zone->events.front().other, "Flyer");
    EXPECT_EQ(flyer->events.front().other, "Zone");
}

TEST_F(TriggerTest, CapsuleAndTriggerPlayerInAStaticTriggerIsOnePair) {
    engine::GameObject& player = ctx().world.CreateObject("Player");
    player.transform().SetPosition({-6.0f, 1.0f, -10.0f});
    player.AddComponent<engine::CharacterController>();
    // A second shape on the same object, wider than the controller's capsule, so it reaches the
    // zone first.
    auto& reach = player.AddComponent<engine::SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 1.0f;
    auto& rec = player.AddComponent<TriggerRecorder>();
    auto* cc = player.GetComponent<engine::CharacterController>();
    // Ten moves of 0.5 bring the player from x = -6 to x = -1, where both of its shapes overlap
    // the zone. A pair kept for each shape would show as a count of 2 or as a second enter.
    for (int i = 0; i < 10; ++i) {
        cc->Move({0.5f, 0.0f, 0.0f});
        game.Frames(1);
    }
    EXPECT_EQ(game.physics.triggerPairCount(), 1u);
    EXPECT_EQ(zone->Count('E'), 1);
    EXPECT_EQ(rec.Count('E'), 1);
    EXPECT_EQ(zone->events.front().other, "Player");
}

TEST_F(TriggerTest, NoCallbacksWhileTimeStandsStill) {
    engine::GameObject& o = Flyer();
    // Parked at the zone's centre with no velocity, the sphere would collect a stay on every step,
    // so a constant count can only come from the stopped time.
    o.transform().SetPosition({0.0f, 1.0f, -10.0f});
    o.GetComponent<engine::Rigidbody>()->velocity = Vec3{0.0f};
    game.Frames(3);
    const std::size_t before = zone->events.size();
    ctx().time.timeScale = 0.0f;
    game.Frames(10);
    EXPECT_EQ(zone->events.size(), before);
    ctx().time.timeScale = 1.0f;
    // One frame at normal speed is enough for callbacks to resume, which shows the pause did not
    // lose the overlap.
    game.Frames(1);
    EXPECT_GT(zone->events.size(), before);
}

TEST_F(TriggerTest, NoExitAfterDeactivationOrDestruction) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        zone->events.clear();
        engine::GameObject& o = Flyer();
        o.transform().SetPosition({0.0f, 1.0f, -10.0f});
        o.GetComponent<engine::Rigidbody>()->velocity = Vec3{0.0f};
        game.Frames(3);
        ASSERT_EQ(zone->Count('E'), 1);
        // Comparing the total catches a late stay as well as an exit.
        const std::size_t before = zone->events.size();
        if (destroy) {
            ctx().world.Destroy(o);
        } else {
            o.SetActive(false);
        }
        game.Frames(5);
        EXPECT_EQ(zone->events.size(), before);
        EXPECT_EQ(zone->Count('X'), 0);
        // The deactivated sphere is removed too, so the next round starts with only its own flyer.
        // Whatever the frame after this records is cleared at the top of that round.
        if (!destroy) ctx().world.Destroy(o);
        game.Frames(1);
    }
}

// --- Character controller -----------------------------------------------------------------
/// Moves its controller by velocity x frame time in Update, as the player's movement does.
class Walker : public engine::Component {
public:
    std::string_view TypeName() const override { return "Walker"; }
    // Needs a CharacterController on the same object, since the lookup is not checked;
    // ControllerTest adds one before the Walker.
    void Update() override {
        gameObject().GetComponent<engine::CharacterController>()->Move(velocity *
                                                                       context().time.deltaTime());
    }
    // In units per second; tests change it between runs of frames.
    Vec3 velocity{0.0f};
};

class ControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        engine::GameObject& o = ctx().world.CreateObject("Player");
        o.transform().SetPosition({-10.0f, 1.0f, -3.0f});  // capsule 2 high resting on the floor
        cc = &o.AddComponent<engine::CharacterController>();
        walker = &o.AddComponent<Walker>();
    }
    Vec3 position() const { return cc->transform().position(); }
    engine::CharacterController* cc = nullptr;
    Walker* walker = nullptr;
};

TEST_F(ControllerTest, SlidesAlongAWall) {
    walker->velocity = {5.0f, 0.0f, 5.0f};  // diagonally into the wall at z = -0.5
    // The walk ends near x = -5.08, short of doorway A at x = -3, so there is wall beside the
    // capsule all the way.
    game.Frames(60, 1.0 / 60.0);
    EXPECT_NEAR(position().z, -1.0f, 0.02f);  // radius 0.5 short of the wall
    // The sideways part carried on in full (59 Updates: the first frame runs Start instead).
    EXPECT_NEAR(position().x, -10.0f + 5.0f * 59.0f / 60.0f, 0.01f);
    EXPECT_NEAR(position().y, 1.0f, 1e-4f);
    // The reported velocity is what the move achieved, so the blocked z part reads 0 although 5
    // was asked for.
    EXPECT_NEAR(cc->velocity().x, 5.0f, 0.01f);
    EXPECT_NEAR(cc->velocity().z, 0.0f, 1e-3f);
}

TEST_F(ControllerTest, CannotPassThroughAWallWithASlowFrame) {
    // One move asks for far more than the wall's thickness of 1, so a test of the end position
    // alone would find free space behind the wall.
    walker->velocity = {0.0f, 0.0f, 100.0f};  // 33 units in one 0.3 s frame
    game.Frames(3, 0.3);
    // The two bounds bracket z = -1, the wall's face at -0.5 less the radius of 0.5: neither sunk
    // into the wall nor stopped well short of it.
    EXPECT_LT(position().z, -0.99f);
    EXPECT_GT(position().z, -1.05f);
}

TEST_F(ControllerTest, VelocityIsZeroAgainstAWall) {
    walker->velocity = {0.0f, 0.0f, 10.0f};
    // The 2 units from z = -3 to the wall take 0.2 s, about 12 frames, so the later frames all
    // push against it. The comparison with zero is exact: no leftover jitter is allowed.
    game.Frames(30, 1.0 / 60.0);
    EXPECT_EQ(cc->velocity(), Vec3{0.0f});
    EXPECT_NEAR(position().z, -1.0f, 0.02f);
    // Free motion: actual displacement over the frame time.
    walker->velocity = {-10.0f, 0.0f, 0.0f};
    // One frame moves the player by -10/60, about -0.167, which divided by the frame time gives
    // -10 again.
    game.Frames(1, 1.0 / 60.0);
    EXPECT_NEAR(cc->velocity().x, -10.0f, 1e-3f);
}

}  // namespace
