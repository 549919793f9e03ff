// Navigation over the shared fixture level: the mesh build, agents and doorway obstacles.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/FixtureLevel.h"
#include "tests/engine/physics/TriggerRecorder.h"

namespace {

using engine::Vec3;

// Distance on the ground, height ignored: a destination given 4 above the floor still counts as
// reached by an agent standing at height 0.
float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec3{a.x - b.x, 0.0f, a.z - b.z});
}

// Gives each test its own game with the fixture level built and every log message kept in `log`,
// which the tests search for what the navigation reported.
class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the level is built, because the mesh build reports itself during Build() and
        // a test reads that message.
        game.ctx.log.SetSink(
            [this](engine::Log::Level, std::string_view m) { log.emplace_back(m); });
        level = fixture::Build(game);
    }
    /// An agent at `at` (south-west by default), speed 10.
    engine::NavMeshAgent& Agent(Vec3 at = {-10.0f, 0.0f, -10.0f}, const char* name = "Agent") {
        engine::GameObject& o = game.ctx.world.CreateObject(name);
        // Placed before the agent component is added, so that the agent starts from `at` and not
        // from the object's default place.
        o.transform().SetPosition(at);
        auto& a = o.AddComponent<engine::NavMeshAgent>();
        a.speed = 10.0f;
        return a;
    }
    Vec3 Pos(const engine::NavMeshAgent& a) const { return a.transform().position(); }

    fixture::Game game;
    fixture::Level level;
    std::vector<std::string> log;
};

TEST_F(NavTest, BuildReportsItsTimeAndMarksBothDoorways) {
    ASSERT_TRUE(game.nav.hasMesh());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("built in"), std::string::npos) << log.back();
    std::cout << "[ build    ] " << log.back() << "\n";
    EXPECT_EQ(game.nav.doorCount(), 2);
    // The mesh stands at the floor's height and stops short of the walls by the agent radius.
    const auto onFloor = game.nav.SamplePosition({-10.0f, 4.0f, -10.0f});
    ASSERT_TRUE(onFloor.has_value());
    EXPECT_NEAR(onFloor->y, 0.0f, 1e-3f);
    // Asked for 0.6 from the line of the wall at z = 0, the nearest point on the mesh lies at
    // least 1.9 away from it.
    const auto nearWall = game.nav.SamplePosition({-10.0f, 0.0f, -0.6f});
    ASSERT_TRUE(nearWall.has_value());
    EXPECT_LE(nearWall->z, -1.9f);
    // Saved and loaded, the mesh is the same.
    const auto data = engine::BuildNavMeshData(level.navInput);
    ASSERT_TRUE(data.has_value());
    const auto loaded = engine::NavMeshData::Deserialize(data->Serialize());
    ASSERT_TRUE(loaded.has_value());
    // Both parts are compared: losing the door polygons would leave a mesh that can be walked on
    // but whose doorways cannot be locked.
    EXPECT_EQ(loaded->tile, data->tile);
    EXPECT_EQ(loaded->doorPolygons, data->doorPolygons);
    EXPECT_TRUE(game.nav.Load(*loaded));
}

TEST_F(NavTest, BadInputIsReportedAndKeepsNothingBroken) {
    std::vector<std::uint8_t> bytes = engine::BuildNavMeshData(level.navInput)->Serialize();
    // Half a file stands for a write that was cut short; the next check uses bytes that were never
    // a mesh. Both must give an empty result.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(engine::NavMeshData::Deserialize(bytes).has_value());
    EXPECT_FALSE(engine::NavMeshData::Deserialize(std::vector<std::uint8_t>(64, 0xab)).has_value());

    engine::NavMeshInput empty;
    EXPECT_FALSE(game.nav.Build(empty));
    EXPECT_NE(log.back().find("no floor triangles"), std::string::npos);
    engine::NavMeshInput broken = level.navInput;
    // Index 9999 names a vertex the level does not have, and the build must refuse it instead of
    // reading past the list.
    broken.floorTriangles.push_back({0, 1, 9999});
    EXPECT_FALSE(game.nav.Build(broken));
    EXPECT_TRUE(game.nav.hasMesh());  // a failed build keeps the mesh it had
    game.nav.Clear();
    engine::NavMeshAgent& a = Agent();  // no mesh: the agent waits, nothing crashes
    EXPECT_FALSE(a.isOnNavMesh());
    game.Frames(2);
    // Nobody tells the waiting agent about the new mesh; it joins by itself within the next frame.
    EXPECT_TRUE(game.nav.Build(level.navInput));
    game.Frames(1);
    EXPECT_TRUE(a.isOnNavMesh());
}

TEST_F(NavTest, AgentReachesADestinationAcrossTheLevel) {
    engine::NavMeshAgent& a = Agent();
    game.Frames(1);
    ASSERT_TRUE(a.isOnNavMesh());
    // Given at the player's height (4 above the floor); found on the mesh below.
    ASSERT_TRUE(a.SetDestination({-8.0f, 4.0f, 10.0f}));
    // The path is planned in a later navigation step. Infinity until then keeps a test such as
    // `remainingDistance() < x` from reporting an arrival that has not happened.
    EXPECT_TRUE(std::isinf(a.remainingDistance()));  // no path yet
    bool faced = false;
    const bool arrived = game.RunUntil(
        [&] {
            const Vec3 v = a.velocity();
            // Facing is judged only above half the agent's speed, as a slow or standing agent has
            // no clear direction. A dot product over 0.9 allows about 25 degrees. `faced` is
            // overwritten each time, so the last fast frame decides.
            if (glm::length(v) > 5.0f)
                faced = glm::dot(a.transform().forward(), glm::normalize(v)) > 0.9f;
            return Flat(Pos(a), {-8.0f, 0.0f, 10.0f}) < 0.05f;
        },
        10.0);
    EXPECT_TRUE(arrived) << Pos(a).x << ", " << Pos(a).z;
    EXPECT_TRUE(faced);
    EXPECT_NEAR(Pos(a).y, 0.0f, 1e-3f);
    EXPECT_LT(a.remainingDistance(), 0.05f);
    // The destination reads back as it was given, height 4 included, and not as the point found on
    // the mesh.
    EXPECT_EQ(a.destination(), Vec3(-8.0f, 4.0f, 10.0f));
}

TEST_F(NavTest, SpeedZeroStandsKeepsItsDestinationAndResumes) {
    engine::NavMeshAgent& a = Agent();
    a.SetDestination({-8.0f, 0.0f, 10.0f});
    game.Frames(20);
    a.speed = 0.0f;
    // A few frames to come to rest before the place is noted; the drift is measured only from
    // there.
    game.Frames(5);
    const Vec3 stood = Pos(a);
    game.Frames(20);
    EXPECT_LT(Flat(Pos(a), stood), 1e-3f);
    EXPECT_LT(glm::length(a.velocity()), 1e-3f);
    EXPECT_TRUE(a.hasPath());
    // Raising the speed is enough: no second SetDestination() is needed, since the path was kept.
    a.speed = 8.0f;
    EXPECT_TRUE(game.RunUntil([&] { return Flat(Pos(a), {-8.0f, 0.0f, 10.0f}) < 0.05f; }, 10.0));
}

TEST_F(NavTest, TimeStandingStillHoldsAgentsAndTheirVelocity) {
    engine::NavMeshAgent& a = Agent();
    a.SetDestination({-8.0f, 0.0f, 10.0f});
    game.Frames(20);
    const Vec3 v = a.velocity();
    const Vec3 p = Pos(a);
    ASSERT_GT(glm::length(v), 5.0f);
    // The agent is caught in mid-walk. With no time passing, position and velocity must stay equal
    // to the bit, and the velocity must not drop to zero.
    game.ctx.time.timeScale = 0.0f;
    game.Frames(10);
    EXPECT_EQ(Pos(a), p);
    EXPECT_EQ(a.velocity(), v);
}

TEST_F(NavTest, WarpTeleportsKeepsTheDestinationAndZeroesVelocity) {
    engine::NavMeshAgent& a = Agent();
    a.SetDestination({-8.0f, 0.0f, 10.0f});
    game.Frames(10);
    // Given 3 above the floor, the agent lands on the mesh at height 0. The destination is about
    // 13 units away from there, so at speed 10 it is reached well inside the 5 seconds without
    // being set again.
    ASSERT_TRUE(a.Warp({5.0f, 3.0f, 8.0f}));
    EXPECT_LT(Flat(Pos(a), {5.0f, 0.0f, 8.0f}), 1e-3f);
    EXPECT_NEAR(Pos(a).y, 0.0f, 1e-3f);
    EXPECT_EQ(a.velocity(), Vec3{0.0f});
    EXPECT_TRUE(game.RunUntil([&] { return Flat(Pos(a), {-8.0f, 0.0f, 10.0f}) < 0.05f; }, 5.0));
}

TEST_F(NavTest, AWrittenVelocityPushesForOneUpdate) {
    for (bool hasDestination : {true, false}) {
        SCOPED_TRACE(hasDestination ? "steers home again" : "stops again");
        engine::NavMeshAgent& a = Agent({-10.0f, 0.0f, -10.0f}, hasDestination ? "Homing" : "Idle");
        // A destination where the agent already stands leaves it at rest, but gives it a place to
        // return to when it is pushed away.
        if (hasDestination) a.SetDestination({-10.0f, 0.0f, -10.0f});
        game.Frames(5);
        const Vec3 home = Pos(a);
        a.SetVelocity({0.0f, 0.0f, 30.0f});
        EXPECT_EQ(a.velocity(), Vec3(0.0f, 0.0f, 30.0f));
        // A default frame lasts 0.02 seconds, so 30 units per second move the agent 0.6.
        game.Frames(1);
        EXPECT_NEAR(Pos(a).z - home.z, 30.0f * 0.02f, 0.05f);  // one update at the written velocity
        game.Frames(1);
        // The written velocity is used up after one update. The homing agent now moves back,
        // towards negative z; the idle one has stopped.
        EXPECT_LT(a.velocity().z, hasDestination ? 0.0f : 1e-3f);
        if (hasDestination) {
            EXPECT_TRUE(game.RunUntil([&] { return Flat(Pos(a), home) < 0.05f; }, 3.0));
        } else {
            const Vec3 stopped = Pos(a);
            game.Frames(10);
            EXPECT_LT(Flat(Pos(a), stopped), 1e-3f);
        }
        // Takes this agent out of the crowd, since the next row's agent starts at the same place
        // and would have to avoid it.
        a.gameObject().SetActive(false);
    }
}

TEST_F(NavTest, AutoBrakingSlowsNearTheEndAndOffArrivesAtFullSpeed) {
    for (bool braking : {true, false}) {
        SCOPED_TRACE(braking ? "braking" : "no braking");
        engine::NavMeshAgent& a = Agent({-10.0f, 0.0f, -15.0f}, braking ? "Braking" : "Coasting");
        a.autoBraking = braking;
        a.SetDestination({-10.0f, 0.0f, -5.0f});
        // -1 marks that no speed has been taken yet, so only the first frame within 0.6 of the end
        // is recorded.
        float speedNearEnd = -1.0f;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                const float d = Flat(Pos(a), {-10.0f, 0.0f, -5.0f});
                if (d < 0.05f) return true;
                // At full speed a frame covers 10 x 0.02 = 0.2, so the zone between 0.6 and 0.05
                // cannot be jumped over in one frame.
                if (d < 0.6f && speedNearEnd < 0.0f) speedNearEnd = glm::length(a.velocity());
                return false;
            },
            5.0));
        if (braking) {
            EXPECT_LT(speedNearEnd, 5.0f);
        } else {
            EXPECT_GT(speedNearEnd, 9.9f);
        }
        a.gameObject().SetActive(false);
    }
}

TEST_F(NavTest, LockedDoorwayMakesAgentsRouteAroundOrStop) {
    // Doorway A at x = 0 is the short way, B at x = 14.5 the way round. With A locked the agent
    // still arrives through B; with both locked it has to stop.
    struct Row {
        const char* name;
        bool lockA, lockB;
        bool arrives;
    };
    for (const Row& row :
         {Row{"A locked", true, false, true}, Row{"both locked", true, true, false}}) {
        SCOPED_TRACE(row.name);
        std::vector<engine::GameObject*> doors;
        for (bool lock : {row.lockA, row.lockB}) {
            if (!lock) continue;
            engine::GameObject& d = game.ctx.world.CreateObject("LockedDoor");
            // The place goes by the number of doors already made, not by the flag: the first
            // obstacle stands in A, the second in B. A row that locks B therefore has to lock A as
            // well.
            d.transform().SetPosition(doors.empty() ? Vec3{0.0f, 5.0f, 0.0f}
                                                    : Vec3{14.5f, 5.0f, 0.0f});
            d.AddComponent<engine::NavMeshObstacle>().size = {5.0f, 10.0f, 1.0f};
            doors.push_back(&d);
        }
        game.Frames(1);  // blocks from the next navigation step on
        engine::NavMeshAgent& a = Agent({-2.0f, 0.0f, -8.0f}, row.name);
        a.SetDestination({-2.0f, 0.0f, 8.0f});
        // Starts west of the whole walk, so that the first position replaces it. The largest x
        // shows which doorway was taken, as start and end both lie at x = -2.
        float maxX = -100.0f;
        const bool arrived = game.RunUntil(
            [&] {
                maxX = std::max(maxX, Pos(a).x);
                return Flat(Pos(a), {-2.0f, 0.0f, 8.0f}) < 0.05f;
            },
            10.0);
        EXPECT_EQ(arrived, row.arrives);
        if (row.arrives) {
            EXPECT_GT(maxX, 12.0f);  // through doorway B
        } else {
            EXPECT_LT(Pos(a).z, -1.0f);  // stopped on its side of the wall
            EXPECT_LT(glm::length(a.velocity()), 0.1f);
        }
        // Doorway 0 is A, which both rows lock.
        EXPECT_TRUE(game.nav.doorLocked(0));
        // An obstacle that is switched off gives its doorway free again, but only with the next
        // navigation step, hence the frame before the last check.
        for (engine::GameObject* d : doors) d->SetActive(false);
        a.gameObject().SetActive(false);
        game.Frames(1);
        EXPECT_FALSE(game.nav.doorLocked(0));
    }
}

TEST_F(NavTest, DeactivatedAgentLeavesTheCrowdAndRejoinsWithItsDestination) {
    engine::NavMeshAgent& a = Agent();
    a.SetDestination({-8.0f, 0.0f, 10.0f});
    game.Frames(10);
    // Leaving and rejoining happen within SetActive() itself; isOnNavMesh() is checked both times
    // without a frame between. The destination survives on the agent and is not set again.
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.isOnNavMesh());
    const Vec3 left = Pos(a);
    game.Frames(20);
    EXPECT_EQ(Pos(a), left);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(game.RunUntil([&] { return Flat(Pos(a), {-8.0f, 0.0f, 10.0f}) < 0.05f; }, 10.0));
}

TEST_F(NavTest, AgentWalkingThroughATriggerEntersStaysAndExitsOnce) {
    engine::GameObject& zone =
        fixture::Box(game.ctx, "Zone", {-5.0f, 2.0f, -5.0f}, {16.0f, 4.0f, 2.0f}, 0, true);
    auto& rec = zone.AddComponent<fixture::TriggerRecorder>();
    engine::NavMeshAgent& a = Agent({-10.0f, 0.0f, -15.0f});
    auto& body = a.gameObject().AddComponent<engine::CapsuleCollider>();
    // The agent's position is at its feet, so a capsule 4 high is raised by 2 to stand on the
    // floor.
    body.center = {0.0f, 2.0f, 0.0f};
    body.height = 4.0f;
    a.SetDestination({-10.0f, 0.0f, 10.0f});
    ASSERT_TRUE(game.RunUntil([&] { return Flat(Pos(a), {-10.0f, 0.0f, 10.0f}) < 0.05f; }, 10.0));
    EXPECT_EQ(rec.Count('E'), 1);
    EXPECT_EQ(rec.Count('X'), 1);
    EXPECT_GT(rec.Count('S'), 5);
    // One stay for each step strictly between entering and leaving: in at step 10 and out at step
    // 20 makes 20 - 10 - 1 = 9. A skipped or doubled step would break the count.
    EXPECT_EQ(rec.Count('S'), rec.events.back().step - rec.events.front().step - 1);
}

}  // namespace

namespace {

// A hairpin: a long floor split along its length by a wall open only at the west end, so from
// the east end of one side to the east end of the other the way runs 780 units through many
// polygons, away from the target first, past what the crowd's quick first search covers. North
// of it, beyond a gap, a floor no agent can reach.
struct Hairpin {
    static constexpr float kHalfLength = 200.0f;
    static constexpr float kGap = 8.0f;
    static Vec3 Start() { return {190.0f, 0.0f, -5.0f}; }
    static Vec3 End() { return {190.0f, 0.0f, 5.0f}; }
    static Vec3 Island() { return {190.0f, 0.0f, 16.0f}; }

    static void Build(fixture::Game& game) {
        engine::NavMeshInput in;
        // The two floors end at z = 10 and begin again at z = 12, and the strip of 2 between them
        // has no floor to walk on.
        in.AddFloorRect(-kHalfLength, -10.0f, kHalfLength, 10.0f, 0.0f);
        in.AddFloorRect(-kHalfLength, 12.0f, kHalfLength, 20.0f, 0.0f);
        // The wall is 400 - 8 = 392 long and centred at x = 4, so it runs from -192 to 200 and
        // leaves the 8 units from -200 to -192 open.
        in.AddSolidBox({0.5f * kGap, 5.0f, 0.0f}, {2.0f * kHalfLength - kGap, 10.0f, 1.0f});
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(game.nav.Build(in));
    }
};

// A chaser asks for its target every frame; its long path must still come, whether the target
// stands, creeps along or cannot be reached, and a new destination far away while the first is
// being planned replaces it.
TEST(NavChase, AskingEveryFrameStillGetsALongPath) {
    struct Row {
        const char* name;
        Vec3 target;
        Vec3 creep;        // the target's move per frame
        Vec3 firstTarget;  // asked for on the first frame only
        float reach;       // how near the chaser gets
    };
    const Vec3 still{0.0f};
    const Vec3 end = Hairpin::End();
    // The island's centre is 6 from the edge of the reachable floor, and the agent radius comes on
    // top, hence the reach of 9. From the starting side of the wall the island is more than 16
    // away, so even this row needs the whole way round.
    for (const Row& row :
         {Row{"standing target", end, still, end, 1.0f},
          Row{"creeping target", end, Vec3{-0.05f, 0.0f, 0.0f}, end, 1.0f},
          Row{"replaced at once", end, still, Vec3{-195.0f, 0.0f, -5.0f}, 1.0f},
          // The mesh's edge keeps the agent radius from the floor's edge.
          Row{"unreachable target", Hairpin::Island(), still, Hairpin::Island(), 9.0f}}) {
        SCOPED_TRACE(row.name);
        fixture::Game game;
        game.ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        Hairpin::Build(game);
        engine::GameObject& o = game.ctx.world.CreateObject("Chaser");
        o.transform().SetPosition(Hairpin::Start());
        auto& a = o.AddComponent<engine::NavMeshAgent>();
        // 780 units at 80 per second take just under 10 seconds, which leaves room in the limit of
        // 30.
        a.speed = 80.0f;
        a.SetDestination(row.firstTarget);
        // One frame with the first target only, so that in the replacing row the new target
        // arrives while the first path is still being planned.
        game.Frames(1, 1.0 / 60.0);
        Vec3 target = row.target;
        const bool caught = game.RunUntil(
            [&] {
                // The creeping target moves 3 units per second, at most 90 within the limit, so it
                // stays on its own side of the wall. The request is renewed before each distance
                // check, and a planner that started over each time would never deliver the path.
                target += row.creep;
                a.SetDestination(target);
                return Flat(a.transform().position(), target) < row.reach;
            },
            30.0, 1.0 / 60.0);
        EXPECT_TRUE(caught) << a.transform().position().x << ", " << a.transform().position().z;
    }
}

}  // namespace

namespace {

// Two games built alike run alike, to the bit: nothing iterates by pointer.
TEST(NavDeterminism, TwoGamesSideBySideMatchExactly) {
    // Builds the level and four agents in the given game, runs 4 seconds and returns the final
    // positions in order of creation.
    const auto run = [](fixture::Game& game) {
        fixture::Build(game);
        std::vector<engine::NavMeshAgent*> agents;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& o = game.ctx.world.CreateObject("Agent");
            o.transform().SetPosition({-12.0f + 3.0f * static_cast<float>(i), 0.0f, -10.0f});
            auto& a = o.AddComponent<engine::NavMeshAgent>();
            a.speed = 9.0f + static_cast<float>(i);
            // Starts go from west to east while destinations go from east to west, so the paths
            // cross and the agents have to avoid each other. Their speeds differ too, from 9 to
            // 12.
            a.SetDestination({8.0f - 4.0f * static_cast<float>(i), 0.0f, 10.0f});
            agents.push_back(&a);
        }
        game.Frames(240, 1.0 / 60.0);
        std::vector<Vec3> out;
        out.reserve(agents.size());
        for (auto* a : agents) out.push_back(a->transform().position());
        return out;
    };
    // Both games exist before either runs, so their objects lie at different addresses. An order
    // taken from pointers, or state shared between games, could show as a difference.
    fixture::Game first;
    fixture::Game second;
    first.ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
    second.ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
    // Compared with exact float equality on purpose; a tolerance would hide small differences that
    // grow over a longer run.
    EXPECT_EQ(run(first), run(second));
}

}  // namespace

namespace {

TEST(NavMeshCacheTest, KeepsBuiltMeshesBetweenRunsAndRebuildsABrokenFile) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("chalkdust-navcache-" + std::to_string(::getpid()));
    // Ids come round again, and a mesh left by an earlier process would make the first run load
    // instead of build.
    std::filesystem::remove_all(dir);
    std::vector<std::string> lines;
    // Counts over the lines of all runs so far, so the expected number grows from 1 to 2 and is
    // never reset.
    const auto builds = [&] {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("built in") != std::string::npos;
        });
    };
    // Each run is a new game, so a mesh can only pass from one to the next through the directory.
    // The result is true for a loaded mesh as well as a built one; only builds() tells them apart.
    const auto run = [&] {
        fixture::Game game;
        game.ctx.log.SetSink(
            [&](engine::Log::Level, std::string_view m) { lines.emplace_back(m); });
        // Has to come before the level is built, as that is when the mesh is looked up or written.
        game.nav.SetCacheDirectory(dir);
        fixture::Build(game);
        return game.nav.hasMesh() && game.nav.doorCount() == 2;
    };
    EXPECT_TRUE(run());
    EXPECT_TRUE(run());
    EXPECT_EQ(builds(), 1) << "the second run loads the first one's mesh";

    // Spoils each file in the directory, so the check does not depend on how the cache names them.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ofstream(entry.path(), std::ios::trunc) << "not a mesh";
    }
    EXPECT_TRUE(run());
    EXPECT_EQ(builds(), 2) << "a broken cache file is built again";
    // Building again is not silent: the log must also say that the cached mesh could not be read.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("does not read back") != std::string::npos;
    }));
    std::filesystem::remove_all(dir);
}

}  // namespace
