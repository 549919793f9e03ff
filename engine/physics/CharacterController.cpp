#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine {

using detail::ColliderEntry;
using detail::FromBt;
using detail::ToBt;

namespace {

/// What a character bumps into: solid colliders on layers its own layer meets, other objects.
bool Blocks(const btBroadphaseProxy* proxy, const ColliderEntry& self, std::uint32_t mask) {
    const ColliderEntry* e = detail::EntryOf(proxy);
    if (e == nullptr || e == &self || e->trigger || e->object == self.object) return false;
    return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) != 0;
}

/// The closest hit whose normal opposes the motion; grazing contacts (a floor under a
/// sideways move, a wall alongside) do not stop the sweep.
struct SlideSweep : btCollisionWorld::ClosestConvexResultCallback {
    SlideSweep(const ColliderEntry& s, std::uint32_t m, const btVector3& motion)
        : ClosestConvexResultCallback(btVector3{0, 0, 0}, btVector3{0, 0, 0}),
          self(s),
          mask(m),
          move(motion) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(proxy, self, mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        const btVector3 n =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(move) >= -1e-6f * move.length()) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
    const ColliderEntry& self;
    std::uint32_t mask;
    btVector3 move;
};

/// Gathers the horizontal push that takes the capsule out of whatever it overlaps.
struct PushOut : btCollisionWorld::ContactResultCallback {
    PushOut(const ColliderEntry& s, std::uint32_t m) : self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(proxy, self, mask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // m_normalWorldOnB points from B towards A.
        btVector3 n =
            a->getCollisionObject() == &self.object_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        n.setY(0);
        if (n.length2() < 1e-8f) return 0;
        n.normalize();
        // Several points of one contact push along the same normal: take the deepest, not the sum.
        const float along = push.dot(n);
        if (along < depth) push += n * (depth - along);
        return 0;
    }
    const ColliderEntry& self;
    std::uint32_t mask;
    btVector3 push{0, 0, 0};
};

unsigned Classify(const btVector3& n) {
    if (n.y() > 0.7f) return kCollidedBelow;
    if (n.y() < -0.7f) return kCollidedAbove;
    return kCollidedSides;
}

}  // namespace

void CharacterController::Inspect(Inspector& in) {
    Collider::Inspect(in);
    in.Field("radius", radius);
    in.Field("height", height);
    in.Field("minMoveDistance", minMoveDistance);
    in.Computed("velocity", [this] { return FieldValue{velocity_}; });
}

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    s.upright = true;
    return s;
}

CollisionFlags CharacterController::Move(Vec3 displacement) {
    if (!isActiveAndEnabled()) return kCollidedNone;
    const float dt = context().time.deltaTime();
    Transform& t = transform();
    const Vec3 start = t.position();
    flags_ = kCollidedNone;
    if (!(glm::length(displacement) >= minMoveDistance)) {
        velocity_ = Vec3{0.0f};
        return flags_;
    }
    PhysicsWorld* physics = physicsWorld();
    if (physics == nullptr || entry() == nullptr) {
        // No physics world: nothing to collide with.
        t.SetPosition(start + displacement);
        velocity_ = dt > 0.0f ? displacement / dt : Vec3{0.0f};
        return flags_;
    }

    // Doors and teleports since the last query must be seen by the sweeps.
    physics->SyncMoved();
    ColliderEntry& self = *entry();
    btCollisionWorld& world = physics->impl_->world;
    const std::uint32_t mask = physics->LayerCollisionMask(self.layer);
    const auto* shape = static_cast<const btConvexShape*>(self.shape.get());
    const btTransform startPose = self.object_.getWorldTransform();
    const Vec3 offset = FromBt(startPose.getOrigin()) - start;
    Vec3 pos = FromBt(startPose.getOrigin());
    Vec3 remaining = displacement;
    unsigned flags = kCollidedNone;

    // Up to four slides: sweep, stop a skin short of the hit, drop the motion into the surface.
    for (int slide = 0; slide < 4; ++slide) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        SlideSweep sweep(self, mask, ToBt(remaining));
        const btTransform from{btQuaternion::getIdentity(), ToBt(pos)};
        const btTransform to{btQuaternion::getIdentity(), ToBt(pos + remaining)};
        world.convexSweepTest(shape, from, to, sweep, 0.0f);
        if (!sweep.hasHit()) {
            pos += remaining;
            break;
        }
        const Vec3 dir = remaining / length;
        const float travel = std::max(0.0f, sweep.m_closestHitFraction * length - skinWidth);
        pos += dir * travel;
        Vec3 n = FromBt(sweep.m_hitNormalWorld);
        n = glm::length(n) > 0.0f ? glm::normalize(n) : -dir;
        flags |= Classify(ToBt(n));
        remaining -= dir * travel;
        remaining -= n * glm::dot(remaining, n);
    }

    // Out of anything the capsule still overlaps (a door that swung into it), sideways only.
    for (int pass = 0; pass < 3; ++pass) {
        self.object_.setWorldTransform(btTransform{btQuaternion::getIdentity(), ToBt(pos)});
        PushOut push(self, mask);
        world.contactTest(&self.object_, push);
        if (push.push.length2() < 1e-10f) break;
        pos += FromBt(push.push);
        flags |= kCollidedSides;
    }
    self.object_.setWorldTransform(startPose);

    Vec3 moved = pos - offset - start;
    if (glm::length(moved) < 1e-5f) moved = Vec3{0.0f};
    t.SetPosition(start + moved);
    physics->SyncOne(*this);
    velocity_ = dt > 0.0f ? moved / dt : Vec3{0.0f};
    flags_ = static_cast<CollisionFlags>(flags);
    return flags_;
}

}  // namespace engine
