#pragma once
// Private to engine/physics: the Bullet objects behind PhysicsWorld and the colliders. Nothing
// outside engine/physics includes this (the game never sees a Bullet header).

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;

namespace detail {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// One collider in the Bullet world. Allocated once per registration; `id` orders trigger
/// reports (registration order, never pointers) and survives internal re-adds.
struct ColliderEntry {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    const Transform* transform = nullptr;
    std::uint64_t id = 0;
    std::size_t index = 0;  // in Impl::entries

    // What the Bullet objects were built from; a difference triggers a rebuild.
    std::uint64_t version = ~std::uint64_t{0};
    ColliderShape shapeDesc;
    Vec3 scale{1.0f};
    int layer = 0;
    bool trigger = false;
    bool body = false;  // Collider::IsBody, refreshed by PhysicsWorld::RefreshBodies

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;  // mesh colliders only
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    btCollisionObject object_;
    bool inWorld = false;
};

inline ColliderEntry* EntryOf(const btCollisionObject* o) {
    return static_cast<ColliderEntry*>(o->getUserPointer());
}
inline ColliderEntry* EntryOf(const btBroadphaseProxy* p) {
    return EntryOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

/// Keeps a broadphase pair only if it can report: the layers meet, one side is a trigger, one
/// side is a body, and the colliders belong to different objects. Everything else (a doorway
/// trigger against the wall beside it) never reaches the narrow phase. A collider whose body
/// status changes is re-added, so its pairs are filtered again.
struct TriggerPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
        if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
        const ColliderEntry* ea = EntryOf(a);
        const ColliderEntry* eb = EntryOf(b);
        if (ea == nullptr || eb == nullptr) return false;
        if (!ea->trigger && !eb->trigger) return false;
        if (!ea->body && !eb->body) return false;
        return ea->object != eb->object;
    }
};

/// A trigger pair by registration ids, lower first.
struct PairKey {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const PairKey&) const = default;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

}  // namespace detail

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    detail::TriggerPairFilter pairFilter;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<std::unique_ptr<detail::ColliderEntry>> entries;
    /// Beside `entries`, same order: what a query compares to find moved colliders, packed so
    /// the scan before every ray cast stays cheap.
    struct Watch {
        const Transform* transform;
        const Collider* collider;
        const GameObject* object;
        std::uint64_t version;
        int layer;
        bool trigger;
        bool Changed() const {
            return transform->version() != version || collider->isTrigger != trigger ||
                   object->layer != layer;
        }
    };
    std::vector<Watch> watches;
    void Rewatch(const detail::ColliderEntry& e) {
        Watch& w = watches[e.index];
        w.version = e.version;
        w.layer = e.layer;
        w.trigger = e.trigger;
    }
    std::unordered_map<std::uint64_t, detail::ColliderEntry*> byId;  // looked up, never iterated
    std::vector<Rigidbody*> bodies;                                  // creation order
    std::vector<detail::PairKey> pairs;                              // sorted, last step's
    /// Registered since the last full sync: a collider added at run time gets its fields set
    /// after it registers, so the next query checks these in full.
    std::vector<std::uint64_t> fresh;
    std::uint64_t nextId = 1;

    /// Longest ray that still crosses the whole level from `origin` (Bullet's broadphase walk
    /// does not stop at the first hit, so "unlimited" is clamped to the level's bounds).
    float LevelReach(Vec3 origin) const;
};

}  // namespace engine
