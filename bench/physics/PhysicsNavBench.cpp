// Cost of one fixed step of a school-sized world (12 agents re-planning every 2 s, 12 sight
// rays and the player's sweep per step, 200 static boxes and 20 doorway triggers), through
// engine::PhysicsWorld / NavigationWorld and on bare Bullet + DetourCrowd doing the same work.

#include <benchmark/benchmark.h>
#include <memory>

#include "bench/physics/BareWorld.h"
#include "bench/physics/SchoolWorld.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using bench::kAgents;
using bench::kReplanSteps;
using bench::kStep;
using engine::Vec3;

using bench::PlayerStep;
using bench::School;
using bench::SchoolMesh;

// --- Through our layer --------------------------------------------------------------------
struct EngineWorld {
    // The context is declared first, so it outlives the two systems built on it. It also holds
    // pointers to these members, so an EngineWorld must stay where it was constructed.
    engine::Context ctx;
    engine::PhysicsWorld physics{ctx};
    engine::NavigationWorld nav{ctx};
    std::vector<engine::NavMeshAgent*> agents;
    engine::CharacterController* player = nullptr;
    bench::Lcg rng;
    int step = 0;
    bool rayToPlayer = false;

    EngineWorld() {
        ctx.physics = &physics;
        ctx.navigation = &nav;
        ctx.systems = {&physics, &nav};
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        const bench::SchoolWorld& s = School();
        nav.Load(SchoolMesh());
        ctx.world.BeginConstruction();
        for (const bench::Box& b : s.walls) Box(b, 0, false);
        for (const bench::Box& b : s.triggers) Box(b, 2, true);
        engine::GameObject& p = ctx.world.CreateObject("Player");
        p.transform().SetPosition(s.roomCentres[55] + Vec3{0.0f, 4.0f, 0.0f});
        player = &p.AddComponent<engine::CharacterController>();
        player->radius = 1.0f;
        // This is the full height, round ends included, and equals the bare player's 6 + 2 * 1.
        // The object sits 4 above the floor, at the capsule's middle.
        player->height = 8.0f;
        for (int i = 0; i < kAgents; ++i) {
            engine::GameObject& o = ctx.world.CreateObject("Agent");
            // 7 and 100 share no factor, so agents start in different rooms: 0, 7, 14 and on to 77
            // for the twelfth. The object stands at floor level, and the collider's centre lifts
            // the capsule by 2.
            o.transform().SetPosition(s.roomCentres[static_cast<std::size_t>(i * 7 % 100)]);
            auto& agent = o.AddComponent<engine::NavMeshAgent>();
            agent.speed = 15.0f;
            auto& body = o.AddComponent<engine::CapsuleCollider>();
            body.radius = 1.5f;
            body.height = 4.0f;
            body.center = {0.0f, 2.0f, 0.0f};
            agents.push_back(&agent);
        }
        ctx.world.EndConstruction();
    }
    void Box(const bench::Box& b, int layer, bool trigger) {
        engine::GameObject& o = ctx.world.CreateObject("Box");
        o.layer = layer;
        o.transform().SetPosition(b.center);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = b.size;
        box.isTrigger = trigger;
    }
    void Step() {
        const auto& centres = School().roomCentres;
        for (int i = 0; i < kAgents; ++i) {
            // The stagger, the generator's seed and the order of draws match BareWorld::Step, so
            // with 12 agents both worlds send the same agent to the same room at the same step. A
            // draw added to one of them would break the comparison.
            if ((step + i * kReplanSteps / kAgents) % kReplanSteps == 0)
                agents[static_cast<std::size_t>(i)]->SetDestination(
                    centres[rng.Next() % centres.size()]);
        }
        const Vec3 eye = player->transform().position();
        for (engine::NavMeshAgent* a : agents) {
            // Agents are positioned at their feet here, so 4 up is the same eye point as 2 above
            // the capsule centre in the bare world.
            const Vec3 from = a->transform().position() + Vec3{0.0f, 4.0f, 0.0f};
            const float reach = rayToPlayer ? glm::length(eye - from) + 1.0f : engine::kInfinity;
            benchmark::DoNotOptimize(physics.Raycast(engine::Ray{from, eye - from}, reach, 769,
                                                     engine::QueryTriggers::Ignore));
        }
        player->Move(PlayerStep(step));
        // The steps are called directly, without the frame loop, so nothing but physics and
        // navigation is timed. Navigation comes last, and the next step's rays start from the
        // positions it leaves.
        physics.PhysicsStep(kStep);
        nav.NavigationStep(kStep);
        ++step;
    }
};

// range(0): 0 = sight rays of unlimited length, as the game casts them; 1 = rays that stop just
// past the player.
template <class World>
void Step(benchmark::State& state) {
    // World needs a default constructor, a rayToPlayer flag and a Step method. The 500 untimed
    // steps are 10 simulated seconds, in which an agent re-plans five times.
    World w;
    w.rayToPlayer = state.range(0) != 0;
    for (int i = 0; i < 500; ++i) w.Step();  // agents under way, caches warm
    for (auto _ : state) w.Step();
    state.SetLabel(w.rayToPlayer ? "rays to the player" : "unlimited rays");
}

void BM_FixedStep_Engine(benchmark::State& state) {
    Step<EngineWorld>(state);
}
// Supplies the default constructor that the Step template needs. Leaving out the ray count gives
// one ray per agent, 12 in all, as in EngineWorld.
struct BareSchool : bench::BareWorld {
    BareSchool() : BareWorld(kAgents) {}
};
void BM_FixedStep_BareLibraries(benchmark::State& state) {
    Step<BareSchool>(state);
}
BENCHMARK(BM_FixedStep_Engine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStep_BareLibraries)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The navigation mesh of the 300 x 300 school at a cell size of state.range(0) / 100.
void BM_NavMeshBuild(benchmark::State& state) {
    // The school is laid out before timing, so the loop measures the mesh build alone. An argument
    // of 30 gives cells of 0.3; 50 gives 0.5, the size the other benchmarks use.
    const bench::SchoolWorld school =
        bench::MakeSchool(static_cast<float>(state.range(0)) / 100.0f);
    int polygons = 0;
    for (auto _ : state) {
        const auto data = engine::BuildNavMeshData(school.nav);
        // A failed build shows up as -1 in the polygons counter.
        polygons = data ? data->polygonCount : -1;
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuild)->Arg(30)->Arg(50)->Arg(75)->Unit(benchmark::kMillisecond);

// Loading the same mesh saved at build time.
void BM_NavMeshLoad(benchmark::State& state) {
    // Serializing happens once, outside the loop. The timed part is both reading the bytes back
    // and loading the result, each time into the same NavigationWorld.
    const std::vector<std::uint8_t> saved = SchoolMesh().Serialize();
    engine::Context ctx;
    ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
    engine::NavigationWorld nav(ctx);
    for (auto _ : state)
        benchmark::DoNotOptimize(nav.Load(*engine::NavMeshData::Deserialize(saved)));
}
BENCHMARK(BM_NavMeshLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
