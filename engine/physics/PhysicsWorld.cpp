/*
 * Mirrors registered colliders into a Bullet collision world, answers ray casts from it and turns
 * touching pairs into trigger callbacks. Each collider has a heap-allocated entry holding its
 * Bullet object and the values that object was built from; Sync compares those with the live
 * component and either moves the object or rebuilds it. Ray casts run SyncMoved first, while
 * PhysicsStep moves the bodies, runs SyncTransforms, collects touching pairs and compares them
 * with the previous step's. The entries and watches vectors must stay in the same order, and pairs
 * are kept by id so that a collider which leaves during a callback is simply not found.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine {

using detail::ColliderEntry;
using detail::FromBt;
using detail::PairKey;
using detail::ToBt;

namespace {

// Takes the lengths of the world matrix's columns, so parent scales are included but the sign of a
// mirrored axis is lost.
Vec3 LossyScale(const Transform& t) {
    const Mat4 m = t.localToWorldMatrix();
    return {glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}), glm::length(Vec3{m[2]})};
}

float MaxOf(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// Builds the Bullet shape for a collider's description at the object's world scale.
void BuildShape(ColliderEntry& e) {
    const ColliderShape& d = e.shapeDesc;
    const Vec3 s = e.scale;
    // The old shape may still point into these buffers, so the object must be out of the Bullet
    // world before an entry is rebuilt.
    e.meshArray.reset();
    e.meshVertices.clear();
    e.meshIndices.clear();
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            const Vec3 half = glm::max(glm::abs(d.size * s) * 0.5f, Vec3{1e-4f});
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet keeps the margin inside the box; a thin box needs a thinner one.
            const float minHalf = std::min({half.x, half.y, half.z});
            // With a margin of 0.04, a half extent of 0.05 is below 0.08, so the margin drops to
            // 0.025.
            if (minHalf < 2.0f * box->getMargin()) box->setMargin(minHalf * 0.5f);
            e.shape = std::move(box);
            return;
        }
        case ColliderShape::Kind::Sphere:
            e.shape = std::make_unique<btSphereShape>(std::max(d.radius * MaxOf(s), 1e-4f));
            return;
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float across = axis == 0   ? std::max(std::abs(s.y), std::abs(s.z))
                                 : axis == 1 ? std::max(std::abs(s.x), std::abs(s.z))
                                             : std::max(std::abs(s.x), std::abs(s.y));
            const float radius = std::max(d.radius * across, 1e-4f);
            // Bullet's capsule height is the distance between the cap centres, so both radii come
            // off: height 2 and radius 0.5 give 1. A capsule shorter than its two caps clamps to 0
            // and becomes a sphere.
            const float cylinder = std::max(d.height * std::abs(s[axis]) - 2.0f * radius, 0.0f);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 1) e.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return;
        }
        case ColliderShape::Kind::Mesh: {
            const CollisionMesh* mesh = d.mesh;
            if (mesh == nullptr || mesh->indices.size() < 3 || mesh->vertices.empty()) {
                // An entry needs some shape to be added to the world; the empty one collides with
                // nothing.
                e.shape = std::make_unique<btEmptyShape>();
                return;
            }
            e.meshVertices.reserve(mesh->vertices.size());
            for (Vec3 v : mesh->vertices) e.meshVertices.push_back(ToBt(v * s));
            const std::size_t triangles = mesh->indices.size() / 3;
            // Indices left over after the last whole triangle are dropped: 8 indices give 2
            // triangles and 6 indices.
            e.meshIndices.assign(mesh->indices.begin(), mesh->indices.begin() + triangles * 3);
            // The array refers to the entry's vectors without copying them, so they must not
            // change while the shape is in use.
            e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(triangles), e.meshIndices.data(), 3 * int{sizeof(int)},
                static_cast<int>(e.meshVertices.size()), e.meshVertices.data()->m_floats,
                int{sizeof(btVector3)});
            e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
            return;
        }
    }
}

// A Bullet transform carries rotation and position but no scale, which is why BuildShape bakes the
// scale into the shape. An upright shape ignores the object's rotation, yet its center still goes
// through the object's transform.
btTransform PoseOf(const ColliderEntry& e) {
    const Transform& t = *e.transform;
    const Vec3 position = t.TransformPoint(e.collider->center);
    const Quat rotation = e.shapeDesc.upright ? Quat{1.0f, 0.0f, 0.0f, 0.0f} : t.rotation();
    return btTransform{ToBt(rotation), ToBt(position)};
}

/// Closest hit that passes the layer mask and the trigger choice (Bullet's default filter also
/// tests the ray's own group, which we do not have).
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask,
                     bool ignoreTriggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), skipTriggers(ignoreTriggers) {
        // Selects the GJK cast for convex shapes instead of the default sub-simplex one. The
        // back-face filter stays off, so mesh triangles can be hit from either side.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* e = detail::EntryOf(proxy);
        if (e == nullptr) return false;
        // The group is the single bit AddToWorld set from the layer: layer 2 has group 4, which
        // kDefaultRaycastLayers leaves out.
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask) == 0)
            return false;
        return !(skipTriggers && e->trigger);
    }
    std::uint32_t layerMask;
    bool skipTriggers;
};

RaycastHit MakeHit(const btCollisionWorld::ClosestRayResultCallback& callback, float distance,
                   Vec3 dir);

/// The collider's object's components, copied so a callback may add components safely.
std::vector<Component*> ComponentsOf(const GameObject& object) {
    std::vector<Component*> list;
    list.reserve(object.components().size());
    for (const auto& c : object.components()) list.push_back(c.get());
    return list;
}

bool Alive(const GameObject& o) {
    return o.activeInHierarchy() && !o.destroyPending();
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    // The filter is asked when a pair is about to enter the cache, not again for pairs already
    // there. That is why a change of layer, trigger or body status removes the object and adds it
    // back.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    // Moved colliders update their own bounds (updateSingleAabb); nothing else moves.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // The entries are declared after the world and so are destroyed before it. Without this loop
    // the world's destructor would walk over freed collision objects.
    for (auto& e : entries) {
        if (e->inWorld) world.removeCollisionObject(&e->object_);
    }
}

float PhysicsWorld::Impl::LevelReach(Vec3 origin) const {
    if (entries.empty()) return 0.0f;
    btVector3 lo;
    btVector3 hi;
    broadphase.getBroadphaseAabb(lo, hi);
    const Vec3 a = FromBt(lo);
    const Vec3 b = FromBt(hi);
    // Takes the farther bound on each axis, which gives the distance to the farthest corner. From
    // the origin, bounds of (0, 0, 0) to (3, 4, 0) give 5, and the extra unit makes it 6.
    const Vec3 far{std::max(std::abs(origin.x - a.x), std::abs(origin.x - b.x)),
                   std::max(std::abs(origin.y - a.y), std::abs(origin.y - b.y)),
                   std::max(std::abs(origin.z - a.z), std::abs(origin.z - b.z))};
    return glm::length(far) + 1.0f;
}

PhysicsWorld::PhysicsWorld(Context& context) : context_(context), impl_(std::make_unique<Impl>()) {
    layerMasks_.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
    // The colliders may outlive this world (the Context frees objects later): detach them.
    for (auto& e : impl_->entries) {
        e->collider->entry_ = nullptr;
        e->collider->world_ = nullptr;
    }
    // A Rigidbody destroyed after this world then finds null and does not call Unregister.
    for (Rigidbody* b : impl_->bodies) b->world_ = nullptr;
}

namespace {

// Expects an entry that is not in the world and already has its shape. Shape and pose come before
// addCollisionObject, which computes the broadphase bounds from them. Group and mask are stored at
// that moment, so later changes to either need a removal and another add. Layer 5 becomes group
// 32.
void AddToWorld(btCollisionWorld& world, ColliderEntry& e, std::uint32_t mask) {
    e.object_.setCollisionShape(e.shape.get());
    e.object_.setWorldTransform(PoseOf(e));
    // Bullet creates objects as static; writing the whole flag word clears that for triggers and
    // solid colliders alike.
    e.object_.setCollisionFlags(e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    world.addCollisionObject(&e.object_, static_cast<int>(1u << (e.layer & 31)),
                             static_cast<int>(mask));
    e.inWorld = true;
}

}  // namespace

void PhysicsWorld::Register(Collider& collider) {
    if (collider.entry_ != nullptr) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& e = *owned;
    e.collider = &collider;
    e.object = &collider.gameObject();
    e.transform = &collider.transform();
    // Ids grow and are not reused, so a stale id in a list finds nothing, and a collider that is
    // disabled and enabled again counts as new.
    e.id = impl_->nextId++;
    e.index = impl_->entries.size();
    e.version = e.transform->version();
    e.shapeDesc = collider.Shape();
    e.scale = LossyScale(*e.transform);
    e.layer = e.object->layer;
    e.trigger = collider.isTrigger;
    e.body = collider.IsBody();
    // Lets EntryOf get from a Bullet object back to its entry. The entry lives on the heap, so the
    // pointer holds when the vector grows or is reordered.
    e.object_.setUserPointer(&e);
    e.object_.setActivationState(DISABLE_DEACTIVATION);
    BuildShape(e);
    AddToWorld(impl_->world, e, LayerCollisionMask(e.layer));
    impl_->byId.emplace(e.id, &e);
    // Pushed in step with entries, so that e.index is valid in both vectors.
    impl_->watches.push_back({e.transform, e.collider, e.object, e.version, e.layer, e.trigger});
    impl_->fresh.push_back(e.id);
    impl_->entries.push_back(std::move(owned));
    collider.entry_ = &e;
    collider.world_ = this;
}

// Removes the entry in constant time by swapping the last one into its slot, and repeats the move
// in watches. Removing B from A, B, C, D leaves A, D, C, with D's index now 1. The Bullet object
// has to leave the world before pop_back frees it. An id still in the fresh list is skipped by
// SyncMoved.
void PhysicsWorld::Unregister(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (e == nullptr) return;
    if (e->inWorld) impl_->world.removeCollisionObject(&e->object_);
    // Leaving ends its pairs silently: no OnTriggerExit for a disabled, deactivated or destroyed
    // collider, as in the reference.
    std::erase_if(impl_->pairs, [id = e->id](const PairKey& p) { return p.a == id || p.b == id; });
    impl_->byId.erase(e->id);
    auto& entries = impl_->entries;
    const std::size_t index = e->index;
    std::swap(entries[index], entries.back());
    entries[index]->index = index;
    entries.pop_back();
    impl_->watches[index] = impl_->watches.back();
    impl_->watches.pop_back();
    collider.entry_ = nullptr;
    collider.world_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_ != nullptr) return;
    auto& bodies = impl_->bodies;
    // Keeps the list in creation order whatever order bodies are enabled in, so PhysicsStep moves
    // them in a repeatable order: index 5 goes between 3 and 7.
    const auto at = std::upper_bound(bodies.begin(), bodies.end(), &body,
                                     [](const Rigidbody* a, const Rigidbody* b) {
                                         return a->creationIndex() < b->creationIndex();
                                     });
    bodies.insert(at, &body);
    body.world_ = this;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    std::erase(impl_->bodies, &body);
    body.world_ = nullptr;
}

namespace {

/// Brings one entry up to date; returns false when nothing changed.
void Sync(btCollisionWorld& world, ColliderEntry& e, const std::array<std::uint32_t, 32>& masks) {
    const std::uint64_t version = e.transform->version();
    const ColliderShape desc = e.collider->Shape();
    const int layer = e.object->layer;
    const bool trigger = e.collider->isTrigger;
    const bool filterChanged = layer != e.layer || trigger != e.trigger;
    if (version == e.version && !filterChanged && desc == e.shapeDesc) return;
    // The scale comes from the matrix, so it is worked out again only when the transform's version
    // has changed.
    const Vec3 scale = version == e.version ? e.scale : LossyScale(*e.transform);
    e.version = version;
    // Scales are compared exactly, so rounding in the matrix after a mere rotation can also lead
    // to a rebuild.
    if (filterChanged || !(desc == e.shapeDesc) || scale != e.scale) {
        // A new shape or filter: re-add, so the broadphase drops pairs built for the old one.
        // The id stays, so trigger pairs carry on without an exit and an enter.
        world.removeCollisionObject(&e.object_);
        e.shapeDesc = desc;
        e.scale = scale;
        e.layer = layer;
        e.trigger = trigger;
        BuildShape(e);
        AddToWorld(world, e, masks[layer & 31]);
        return;
    }
    e.object_.setWorldTransform(PoseOf(e));
    // Ray tests read the broadphase bounds: without this a moved box is missed.
    world.updateSingleAabb(&e.object_);
}

}  // namespace

void PhysicsWorld::SyncTransforms() {
    // The full pass below checks every entry, fresh ones included.
    impl_->fresh.clear();
    for (std::size_t i = 0; i < impl_->entries.size(); ++i) {
        ColliderEntry& e = *impl_->entries[i];
        Sync(impl_->world, e, layerMasks_);
        impl_->Rewatch(e);
    }
}

void PhysicsWorld::SyncMoved() {
    // The list is not cleared here, so these colliders get the full check on each query until the
    // next SyncTransforms.
    for (std::uint64_t id : impl_->fresh) {
        const auto it = impl_->byId.find(id);
        if (it == impl_->byId.end()) continue;
        Sync(impl_->world, *it->second, layerMasks_);
        impl_->Rewatch(*it->second);
    }
    auto& watches = impl_->watches;
    for (std::size_t i = 0; i < watches.size(); ++i) {
        if (!watches[i].Changed()) continue;
        ColliderEntry& e = *impl_->entries[i];
        Sync(impl_->world, e, layerMasks_);
        // Copies the synced values into the watch; otherwise it would report a change on every
        // later query.
        impl_->Rewatch(e);
    }
}

void PhysicsWorld::SyncOne(Collider& collider) {
    ColliderEntry* e = collider.entry_;
    if (e == nullptr) return;
    Sync(impl_->world, *e, layerMasks_);
    impl_->Rewatch(*e);
}

// Walks the object and its descendants, asking each registered collider again whether it counts as
// a body. Only those whose answer changed are re-added, with e.body set first because the pair
// filter reads it as pairs form.
void PhysicsWorld::RefreshBodies(GameObject& object) {
    for (const auto& c : object.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (collider == nullptr || collider->entry_ == nullptr) continue;
        ColliderEntry& e = *collider->entry_;
        const bool body = collider->IsBody();
        if (body == e.body) continue;
        impl_->world.removeCollisionObject(&e.object_);
        e.body = body;
        AddToWorld(impl_->world, e, LayerCollisionMask(e.layer));
    }
    for (Transform* child : object.transform().children()) RefreshBodies(child->gameObject());
}

// Changes both masks, since the pair filter requires each side to accept the other: ignoring 3 and
// 5 clears bit 5 in mask 3 and bit 3 in mask 5. A pair this separates gets OnTriggerExit at the
// next step. Each call re-adds every collider, even if nothing changed, so it is costly in a large
// level.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    const int a = layerA & 31;
    const int b = layerB & 31;
    if (ignore) {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    } else {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    }
    RefreshFilters();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // One direction is enough, because IgnoreLayerCollision keeps the matrix symmetric.
    return (layerMasks_[layerA & 31] & (1u << (layerB & 31))) == 0;
}

void PhysicsWorld::RefreshFilters() {
    for (auto& e : impl_->entries) {
        impl_->world.removeCollisionObject(&e->object_);
        AddToWorld(impl_->world, *e, layerMasks_[e->layer & 31]);
    }
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->entries.size();
}

std::size_t PhysicsWorld::triggerPairCount() const {
    return impl_->pairs.size();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Ray ray, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    const float length = glm::length(ray.direction);
    // The negated comparisons also reject NaN, including a NaN in the direction.
    if (!(length > 1e-8f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) return std::nullopt;
    const Vec3 dir = ray.direction / length;
    SyncMoved();
    const float reach = std::isinf(maxDistance) ? impl_->LevelReach(ray.origin) : maxDistance;
    // An empty world has a reach of 0, so an unlimited ray ends here.
    if (!(reach > 0.0f)) return std::nullopt;
    // Bullet tests every collider whose bounds the whole ray crosses, and a long ray crosses many.
    // Cast it in stretches of doubling length instead and stop at the first stretch with a hit:
    // stretches are in order, so its closest hit is the ray's. They overlap a little, so a
    // face exactly on a boundary is not lost.
    constexpr float kFirstStretch = 16.0f;
    constexpr float kOverlap = 1e-3f;
    const bool ignoreTriggers = triggers == QueryTriggers::Ignore;
    float start = 0.0f;
    // The stretches run 0 to 16, then 15.999 to 47.999, then 47.998 to 111.998, until reach cuts
    // one off. The hit fraction covers only its own stretch: 0.25 in the second is 15.999 + 0.25 *
    // 32 = 23.999.
    for (float stretch = kFirstStretch;; stretch *= 2.0f) {
        const float end = std::min(reach, start + stretch);
        const btVector3 from = ToBt(ray.origin + dir * start);
        const btVector3 to = ToBt(ray.origin + dir * end);
        LayerRayCallback callback(from, to, layerMask, ignoreTriggers);
        impl_->world.rayTest(from, to, callback);
        if (callback.hasHit())
            return MakeHit(callback, start + callback.m_closestHitFraction * (end - start), dir);
        if (end >= reach) return std::nullopt;
        start = end - kOverlap;
    }
}

namespace {

RaycastHit MakeHit(const btCollisionWorld::ClosestRayResultCallback& callback, float distance,
                   Vec3 dir) {
    // Not null, because needsCollision turns away objects without an entry.
    ColliderEntry* e = detail::EntryOf(callback.m_collisionObject);
    RaycastHit hit;
    hit.collider = e->collider;
    hit.gameObject = e->object;
    hit.transform = &e->object->transform();
    hit.point = FromBt(callback.m_hitPointWorld);
    const Vec3 normal = FromBt(callback.m_hitNormalWorld);
    // A zero normal cannot be normalized; facing back along the ray keeps the result a unit
    // vector.
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -dir;
    hit.distance = distance;
    return hit;
}

}  // namespace

void PhysicsWorld::PhysicsStep(float dt) {
    // 1. Kinematic bodies move by their velocity (engine-semantics step 3).
    for (std::size_t i = 0; i < impl_->bodies.size(); ++i) {
        Rigidbody* b = impl_->bodies[i];
        if (!b->isActiveAndEnabled() || b->velocity == Vec3{0.0f}) continue;
        Transform& t = b->transform();
        // At 2 units per second and a step of 0.02 s the object moves 0.04 units.
        t.SetPosition(t.position() + b->velocity * dt);
    }

    // 2. Everything that moved (bodies, agents, code) reaches Bullet; then overlaps. The AABB pass
    // of performDiscreteCollisionDetection is skipped: Sync updated every moved bound already.
    SyncTransforms();
    btCollisionWorld& world = impl_->world;
    world.computeOverlappingPairs();
    impl_->dispatcher.dispatchAllCollisionPairs(world.getPairCache(), world.getDispatchInfo(),
                                                &impl_->dispatcher);

    // 3. Pairs that touch (a contact at distance <= 0) and follow the pairing rule.
    std::vector<PairKey> current;
    const int manifolds = impl_->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = impl_->dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int c = 0; c < m->getNumContacts() && !touching; ++c)
            touching = m->getContactPoint(c).getDistance() <= 0.0f;
        if (!touching) continue;
        const ColliderEntry* a = detail::EntryOf(m->getBody0());
        const ColliderEntry* b = detail::EntryOf(m->getBody1());
        if (a == nullptr || b == nullptr || a->object == b->object) continue;
        if (!a->trigger && !b->trigger) continue;
        if (!a->body && !b->body) continue;
        // A pair dropped here lands in exited if it touched last step, but send makes the same
        // check, so it ends without an OnTriggerExit.
        if (!Alive(*a->object) || !Alive(*b->object)) continue;
        // Bullet may list the two bodies in either order; ids 7 and 3 give the key (3, 7) both
        // ways.
        current.push_back(PairKey{std::min(a->id, b->id), std::max(a->id, b->id)});
    }
    // The set operations below need sorted input without duplicates. The stored pairs already are,
    // and erasing from them in Unregister keeps their order.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());

    std::vector<PairKey> entered;
    std::vector<PairKey> stayed;
    std::vector<PairKey> exited;
    const auto& last = impl_->pairs;
    // With (1,2) and (1,3) last time and (1,3) and (2,4) now, (2,4) enters, (1,3) stays and (1,2)
    // exits. This must finish before pairs is overwritten, since last refers to it.
    std::set_difference(current.begin(), current.end(), last.begin(), last.end(),
                        std::back_inserter(entered));
    std::set_intersection(current.begin(), current.end(), last.begin(), last.end(),
                          std::back_inserter(stayed));
    std::set_difference(last.begin(), last.end(), current.begin(), current.end(),
                        std::back_inserter(exited));
    // Stored before the callbacks: a collider that leaves during one takes its pairs with it.
    impl_->pairs = std::move(current);

    // 4. Callbacks: enter, stay (pairs that already overlapped at the last step), exit.
    enum class Kind { Enter, Stay, Exit };
    // Tells the lower id's object about the other collider first, then the reverse. Every
    // component of the object is called, once per pair, so an object with two colliders in one
    // trigger hears twice. Each return drops the rest of the pair for both sides.
    const auto send = [this](const PairKey& p, Kind kind) {
        for (int side = 0; side < 2; ++side) {
            const auto self = impl_->byId.find(side == 0 ? p.a : p.b);
            const auto other = impl_->byId.find(side == 0 ? p.b : p.a);
            if (self == impl_->byId.end() || other == impl_->byId.end()) return;
            GameObject& object = *self->second->object;
            Collider& with = *other->second->collider;
            for (Component* c : ComponentsOf(object)) {
                // Re-checked per call: a callback may switch either object off.
                if (!Alive(object) || !with.registered() || !Alive(with.gameObject())) return;
                if (kind == Kind::Enter) c->OnTriggerEnter(with);
                if (kind == Kind::Stay) c->OnTriggerStay(with);
                if (kind == Kind::Exit) c->OnTriggerExit(with);
            }
        }
    };
    for (const PairKey& p : entered) send(p, Kind::Enter);
    for (const PairKey& p : stayed) send(p, Kind::Stay);
    for (const PairKey& p : exited) send(p, Kind::Exit);
}

}  // namespace engine
