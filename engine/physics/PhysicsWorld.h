#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class Collider;
class Context;
class Rigidbody;

/// The physics service of one game: a Bullet collision world (no dynamics) holding every
/// enabled collider, the kinematic bodies, ray casts and trigger reports. Owned by whoever
/// assembles the game and set as context.physics; add it to context.systems for PhysicsStep.
///
/// Frame order (engine-semantics step 3): after every FixedUpdate, PhysicsStep moves each
/// Rigidbody by its velocity, brings moved colliders up to date, finds overlaps and sends
/// OnTriggerEnter (new pairs), OnTriggerStay (pairs that were overlapping at the last step too)
/// and OnTriggerExit (pairs that ended), in that order, each sorted by the colliders'
/// registration order. See docs/physics-nav.md.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Context& context);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void PhysicsStep(float fixedDeltaTime) override;

    /// The first collider along the ray within maxDistance (world units; infinity = the whole
    /// level) on the layers of layerMask. A collider the ray starts inside is not reported.
    /// Colliders moved since the last query are brought up to date first.
    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kInfinity,
                                      std::uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                      std::uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) {
        return Raycast(Ray{origin, direction}, maxDistance, layerMask, triggers);
    }

    /// The collision matrix: which layers meet in trigger pairs and character sweeps (rays use
    /// their own mask). Every pair of layers meets by default.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Layers that `layer` meets [bit n = layer n].
    std::uint32_t LayerCollisionMask(int layer) const { return layerMasks_[layer & 31]; }

    /// Brings every collider whose transform, layer or fields changed up to date. The physics
    /// step and character moves call it; exposed for diagnostics and benchmarks.
    void SyncTransforms();
    /// Brings only colliders whose transform, isTrigger or layer changed up to date: what a ray
    /// cast runs first, so it sees an object moved a moment ago. Colliders registered since the
    /// last physics step are checked in full (fields set right after AddComponent count); later
    /// changes to a collider's shape fields (size, center, radius...) reach Bullet at the next
    /// physics step, character move or move of that object.
    void SyncMoved();
    /// Re-reads which colliders of `object` and its children count as bodies. Rigidbody and
    /// NavMeshAgent call it when they are enabled or disabled; call it after re-parenting a
    /// collider under (or out from under) one of them.
    void RefreshBodies(GameObject& object);

    std::size_t colliderCount() const;
    /// Trigger pairs overlapping at the last physics step.
    std::size_t triggerPairCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    /// Updates one collider now (after a character's move).
    void SyncOne(Collider& collider);
    void RefreshFilters();

    struct Impl;
    Context& context_;
    std::unique_ptr<Impl> impl_;
    std::array<std::uint32_t, 32> layerMasks_;
};

}  // namespace engine
