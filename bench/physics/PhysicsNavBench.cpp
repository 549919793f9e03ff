// Cost of one fixed step of a school-sized world (12 agents re-planning every 2 s, 12 sight
// rays and the player's sweep per step, 200 static boxes and 20 doorway triggers), through
// engine::PhysicsWorld / NavigationWorld and on bare Bullet + DetourCrowd doing the same work.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>
#include <memory>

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

const bench::SchoolWorld& School() {
    static const bench::SchoolWorld school = bench::MakeSchool();
    return school;
}

const engine::NavMeshData& SchoolMesh() {
    static const engine::NavMeshData mesh = *engine::BuildNavMeshData(School().nav);
    return mesh;
}

Vec3 PlayerStep(int step) {
    const float a = static_cast<float>(step) * 0.02f;
    return Vec3{std::cos(a), 0.0f, std::sin(a)} * (10.0f * kStep);
}

// --- Through our layer --------------------------------------------------------------------
struct EngineWorld {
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
        player->height = 8.0f;
        for (int i = 0; i < kAgents; ++i) {
            engine::GameObject& o = ctx.world.CreateObject("Agent");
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
            if ((step + i * kReplanSteps / kAgents) % kReplanSteps == 0)
                agents[static_cast<std::size_t>(i)]->SetDestination(
                    centres[rng.Next() % centres.size()]);
        }
        const Vec3 eye = player->transform().position();
        for (engine::NavMeshAgent* a : agents) {
            const Vec3 from = a->transform().position() + Vec3{0.0f, 4.0f, 0.0f};
            const float reach = rayToPlayer ? glm::length(eye - from) + 1.0f : engine::kInfinity;
            benchmark::DoNotOptimize(physics.Raycast(engine::Ray{from, eye - from}, reach, 769,
                                                     engine::QueryTriggers::Ignore));
        }
        player->Move(PlayerStep(step));
        physics.PhysicsStep(kStep);
        nav.NavigationStep(kStep);
        ++step;
    }
};

// --- Bare libraries -----------------------------------------------------------------------
// A trigger with something that moves: the pairs worth a narrow phase.
struct TriggerOnly : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        const bool trigger = ((oa->getCollisionFlags() | ob->getCollisionFlags()) &
                              btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
        return trigger && !(oa->isStaticObject() && ob->isStaticObject());
    }
};

struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* p) const override {
        const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return (p->m_collisionFilterGroup & 769) != 0 &&
               (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
    }
};

struct NotSelf : btCollisionWorld::ClosestConvexResultCallback {
    explicit NotSelf(const btCollisionObject* s)
        : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}), self(s) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
        const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return o != self &&
               (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
    }
    const btCollisionObject* self;
};

struct BareWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    TriggerOnly filter;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    btCapsuleShape agentShape{1.5f, 1.0f};
    btCapsuleShape playerShape{1.0f, 6.0f};
    std::vector<btCollisionObject*> agentBodies;
    btCollisionObject* player = nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();
    dtQueryFilter navFilter;
    bench::Lcg rng;
    int step = 0;
    bool rayToPlayer = false;

    BareWorld() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        const bench::SchoolWorld& s = School();
        for (const bench::Box& b : s.walls) AddBox(b, 0, false);
        for (const bench::Box& b : s.triggers) AddBox(b, 2, true);
        for (auto& o : objects)
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        player = Add(&playerShape, s.roomCentres[55] + Vec3{0.0f, 4.0f, 0.0f}, 0, false);

        const auto& tile = SchoolMesh().tile;
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
        query->init(mesh, 4096);
        crowd->init(128, 4.0f, mesh);
        crowd->getEditableFilter(0)->setIncludeFlags(1);
        navFilter = *crowd->getFilter(0);
        for (int i = 0; i < kAgents; ++i) {
            dtCrowdAgentParams p{};
            p.radius = 1.5f;
            p.height = 4.0f;
            p.maxAcceleration = 10000.0f;
            p.maxSpeed = 15.0f;
            p.collisionQueryRange = 12.0f;
            p.pathOptimizationRange = 45.0f;
            p.updateFlags =
                DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
            const Vec3 at = s.roomCentres[static_cast<std::size_t>(i * 7 % 100)];
            crowd->addAgent(&at.x, &p);
            agentBodies.push_back(Add(&agentShape, at + Vec3{0.0f, 2.0f, 0.0f}, 0, false));
        }
    }
    ~BareWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    btCollisionObject* Add(btCollisionShape* shape, Vec3 at, int layer, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), {at.x, at.y, at.z}));
        if (trigger) o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get(), 1 << layer, -1);
        objects.push_back(std::move(o));
        return objects.back().get();
    }
    void AddBox(const bench::Box& b, int layer, bool trigger) {
        shapes.push_back(
            std::make_unique<btBoxShape>(btVector3{b.size.x, b.size.y, b.size.z} * 0.5f));
        Add(shapes.back().get(), b.center, layer, trigger);
    }
    void Step() {
        const auto& centres = School().roomCentres;
        for (int i = 0; i < kAgents; ++i) {
            if ((step + i * kReplanSteps / kAgents) % kReplanSteps != 0) continue;
            const Vec3 target = centres[rng.Next() % centres.size()];
            const float ext[3] = {4.0f, 12.0f, 4.0f};
            dtPolyRef ref = 0;
            float nearest[3];
            query->findNearestPoly(&target.x, ext, &navFilter, &ref, nearest);
            crowd->requestMoveTarget(i, ref, nearest);
        }
        const btVector3 eye = player->getWorldTransform().getOrigin();
        for (btCollisionObject* a : agentBodies) {
            const btVector3 from = a->getWorldTransform().getOrigin() + btVector3{0, 2, 0};
            // "Unlimited": as far as the level reaches (its diagonal), or just past the player.
            const float reach = rayToPlayer ? (eye - from).length() + 1.0f : 450.0f;
            const btVector3 to = from + (eye - from).normalized() * reach;
            LayerRay ray(from, to);
            ray.m_flags = 1u << 3;  // kF_UseGjkConvexCastRaytest, as our layer
            world.rayTest(from, to, ray);
            benchmark::DoNotOptimize(ray.m_closestHitFraction);
        }
        const Vec3 move = PlayerStep(step);
        btTransform from = player->getWorldTransform();
        btTransform to = from;
        to.setOrigin(from.getOrigin() + btVector3{move.x, move.y, move.z});
        NotSelf sweep(player);
        world.convexSweepTest(&playerShape, from, to, sweep, 0.0f);
        if (!sweep.hasHit()) player->setWorldTransform(to);
        world.updateSingleAabb(player);

        crowd->update(kStep, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            const float* p = crowd->getAgent(i)->npos;
            btCollisionObject* body = agentBodies[static_cast<std::size_t>(i)];
            body->getWorldTransform().setOrigin({p[0], p[1] + 2.0f, p[2]});
            world.updateSingleAabb(body);
        }
        world.computeOverlappingPairs();
        dispatcher.dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(),
                                             &dispatcher);
        ++step;
    }
};

// range(0): 0 = sight rays of unlimited length, as the game casts them; 1 = rays that stop just
// past the player.
template <class World>
void Step(benchmark::State& state) {
    World w;
    w.rayToPlayer = state.range(0) != 0;
    for (int i = 0; i < 500; ++i) w.Step();  // agents under way, caches warm
    for (auto _ : state) w.Step();
    state.SetLabel(w.rayToPlayer ? "rays to the player" : "unlimited rays");
}

void BM_FixedStep_Engine(benchmark::State& state) {
    Step<EngineWorld>(state);
}
void BM_FixedStep_BareLibraries(benchmark::State& state) {
    Step<BareWorld>(state);
}
BENCHMARK(BM_FixedStep_Engine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedStep_BareLibraries)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The navigation mesh of the 300 x 300 school at a cell size of state.range(0) / 100.
void BM_NavMeshBuild(benchmark::State& state) {
    const bench::SchoolWorld school =
        bench::MakeSchool(static_cast<float>(state.range(0)) / 100.0f);
    int polygons = 0;
    for (auto _ : state) {
        const auto data = engine::BuildNavMeshData(school.nav);
        polygons = data ? data->polygonCount : -1;
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuild)->Arg(30)->Arg(50)->Arg(75)->Unit(benchmark::kMillisecond);

// Loading the same mesh saved at build time.
void BM_NavMeshLoad(benchmark::State& state) {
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
