/*
 * Builds a Bullet collision world and a Detour crowd from the shared school and advances both by
 * one fixed step at a time. A step sends some agents to new rooms, casts sight rays from the agent
 * capsules, sweeps the player, updates the crowd, copies its positions into the capsules and last
 * runs the broad and narrow phase. The rays therefore start from where the previous step left the
 * agents. Three callbacks decide what the pair search, the rays and the sweep may touch. The crowd
 * index of an agent is also its index in the list of capsules.
 */
#pragma once
// The bare-library half of the physics and navigation benchmarks: Bullet's collision world
// and DetourCrowd doing, by hand, the work our layer does for the school.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/physics/SchoolWorld.h"

namespace bench {

using engine::Vec3;

// A trigger with something that moves: the pairs worth a narrow phase.
struct TriggerOnly : btOverlapFilterCallback {
    // Once set, this callback replaces Bullet's own group and mask test for pairs. The flags are
    // ORed, so one trigger in the pair is enough; two walls fail that test, and two static objects
    // are refused even when one is a trigger.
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
        // 769 is 1 + 256 + 512, the bits of layers 0, 8 and 9. A wall on layer 0 has group 1 and
        // passes; a doorway on layer 2 has group 4 and is skipped, as the flag test would also do.
        return (p->m_collisionFilterGroup & 769) != 0 &&
               (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
    }
};

struct NotSelf : btCollisionWorld::ClosestConvexResultCallback {
    // The zero vectors merely satisfy the base constructor, since convexSweepTest is given its own
    // start and end. Without the self test the sweep would begin inside the player's own capsule
    // and report that as the hit.
    explicit NotSelf(const btCollisionObject* s)
        : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}), self(s) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
        const auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return o != self &&
               (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
    }
    const btCollisionObject* self;
};

/// The bare libraries doing one fixed step's work: `agents` DetourCrowd agents re-planning
/// every 2 s with a capsule each, `rays` of them casting a sight ray at the player, the
/// player's sweep, and the overlaps with the doorway triggers.
struct BareWorld {
    // Members are destroyed in reverse order, so the world goes before the configuration,
    // dispatcher, broadphase and filter it points to. Keep it declared after them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    TriggerOnly filter;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Bullet's capsule height leaves out the round ends: 1.0 + 2 * 1.5 makes an agent 4 tall, and
    // 6.0 + 2 * 1.0 makes the player 8 tall.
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
    int agents = 0;
    int rays = 0;

    explicit BareWorld(int agentCount, int rayCount = -1)
        : agents(agentCount), rays(rayCount < 0 ? agentCount : rayCount) {
        // The broadphase can already record pairs while objects are being added, so the filter has
        // to be in place first.
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        const SchoolWorld& s = School();
        for (const bench::Box& b : s.walls) AddBox(b, 0, false);
        for (const bench::Box& b : s.triggers) AddBox(b, 2, true);
        // setCollisionFlags replaces the whole set, so the old flags are ORed in to keep the
        // triggers' no-contact flag.
        for (auto& o : objects)
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        // Room 55 is centred at (15, 0, 15). The lift of 4 is half the capsule's height, which
        // puts its lower end at floor level.
        player = Add(&playerShape, s.roomCentres[55] + Vec3{0.0f, 4.0f, 0.0f}, 0, false);

        const auto& tile = SchoolMesh().tile;
        // DT_TILE_FREE_DATA hands the buffer to the mesh, which releases it with Detour's
        // allocator. It must therefore come from dtAlloc and be a copy, because SchoolMesh is
        // shared.
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
        query->init(mesh, 4096);
        crowd->init(128, 4.0f, mesh);
        crowd->getEditableFilter(0)->setIncludeFlags(1);
        // Targets are looked up with the crowd's own filter, so a chosen polygon is one the agents
        // may walk on.
        navFilter = *crowd->getFilter(0);
        for (int i = 0; i < agents; ++i) {
            dtCrowdAgentParams p{};
            p.radius = 1.5f;
            p.height = 4.0f;
            // 10000 * 0.02 s allows a change of 200 units/s in one step, so an agent can reach its
            // top speed of 15 at once.
            p.maxAcceleration = 10000.0f;
            p.maxSpeed = 15.0f;
            p.collisionQueryRange = 12.0f;
            p.pathOptimizationRange = 45.0f;
            p.updateFlags =
                DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
            const Vec3 at = s.roomCentres[static_cast<std::size_t>(i * 7 % 100)];
            // A new crowd fills its slots in order, so agent i gets index i and the result need
            // not be kept. This holds up to the 128 agents given to init.
            crowd->addAgent(&at.x, &p);
            agentBodies.push_back(Add(&agentShape, at + Vec3{0.0f, 2.0f, 0.0f}, 0, false));
        }
    }
    ~BareWorld() {
        // The objects are destroyed before the world, whose destructor still visits whatever it
        // holds, so they are taken out first.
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
        for (int i = 0; i < agents; ++i) {
            // Spreads the re-plans over 100 steps. With 12 agents, agent 1 has offset 1 * 100 / 12
            // = 8 and re-plans at steps 92, 192 and so on; agent 0 does at 0 and 100.
            if ((step + i * kReplanSteps / agents) % kReplanSteps != 0) continue;
            const Vec3 target = centres[rng.Next() % centres.size()];
            const float ext[3] = {4.0f, 12.0f, 4.0f};
            dtPolyRef ref = 0;
            float nearest[3];
            query->findNearestPoly(&target.x, ext, &navFilter, &ref, nearest);
            // If no polygon was found, ref is still 0; the crowd refuses that request and the
            // agent keeps its former target.
            crowd->requestMoveTarget(i, ref, nearest);
        }
        const btVector3 eye = player->getWorldTransform().getOrigin();
        // A ray needs an agent to start from, so rays beyond the number of agents are not cast.
        for (int r = 0; r < rays && r < agents; ++r) {
            const btCollisionObject* a = agentBodies[static_cast<std::size_t>(r)];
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
        // A blocked step is dropped whole, with no sliding along the wall.
        if (!sweep.hasHit()) player->setWorldTransform(to);
        world.updateSingleAabb(player);

        crowd->update(kStep, nullptr);
        for (int i = 0; i < agents; ++i) {
            const float* p = crowd->getAgent(i)->npos;
            btCollisionObject* body = agentBodies[static_cast<std::size_t>(i)];
            body->getWorldTransform().setOrigin({p[0], p[1] + 2.0f, p[2]});
            world.updateSingleAabb(body);
        }
        // The broadphase sees just the boxes refreshed by updateSingleAabb, so this must follow
        // the player's and the agents' moves.
        world.computeOverlappingPairs();
        dispatcher.dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(),
                                             &dispatcher);
        ++step;
    }
};

}  // namespace bench
