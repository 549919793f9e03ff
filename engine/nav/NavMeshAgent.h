#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyMover.h"

namespace engine {

class NavigationWorld;

/// A character that walks the navigation mesh, a DetourCrowd agent (engine-semantics
/// "Navigation agents"; each rule is noted where it is kept). Agents follow the mesh, not the
/// physics colliders; their objects' colliders and triggers move with them and count as bodies.
///
/// The fields are read by the navigation step each frame, so writing `speed`, `isStopped` and the
/// rest takes effect at the next one.
class NavMeshAgent : public Component, public BodyMover {
public:
    ~NavMeshAgent() override;

    /// Maximum speed [units/s]. 0 stands still and keeps the destination (decided).
    float speed = 3.5f;
    /// [units/s²]. High, so agents reach their speed within a few frames (a scene setting).
    float acceleration = 10000.0f;
    /// How fast the object turns to face its motion [degrees/s].
    float angularSpeed = 120.0f;
    /// Keeps the path but stops moving.
    bool isStopped = false;
    /// On: slows down approaching the destination. Off: arrives at full speed.
    bool autoBraking = true;
    /// Off: the object keeps its own rotation (a character that turns itself).
    bool updateRotation = true;
    /// For avoidance between agents; the mesh itself keeps the build's agent radius from walls.
    float radius = 1.5f;
    float height = 4.0f;

    std::string_view TypeName() const override { return "NavMeshAgent"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;
    bool MovesAsBody() const override { return true; }

    /// Sends the agent to the mesh point below `target` (up to 10 above the floor). May take
    /// effect at the next navigation step. False when no mesh lies near the target.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    /// Forgets the destination and stops.
    void ResetPath();
    /// Teleports to the mesh point nearest `position`, keeps the destination and re-plans from
    /// there (decided); velocity reads zero afterwards. False when no mesh lies near.
    bool Warp(Vec3 position);

    /// The simulated velocity: always finite, zero after a Warp, kept while time stands still.
    Vec3 velocity() const { return velocity_; }
    /// Overrides steering for the next agent update only (a push), then it steers again.
    void SetVelocity(Vec3 velocity);

    /// The next corner of the path, or its end; the agent's position without a path.
    Vec3 steeringTarget() const;
    /// Along the path to the destination: infinity until a path exists, 0 without a destination.
    float remainingDistance() const;
    bool hasPath() const;
    /// A destination was asked for and no path has come yet.
    bool pathPending() const;
    /// In the crowd: on a mesh, active and enabled.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

private:
    friend class NavigationWorld;

    NavigationWorld* world_ = nullptr;
    int crowdIndex_ = -1;
    Vec3 destination_{0.0f};
    Vec3 targetOnMesh_{0.0f};
    bool hasDestination_ = false;
    Vec3 velocity_{0.0f};
    Vec3 push_{0.0f};
    bool pushPending_ = false;
    bool retarget_ = false;           // ask for the destination again before the next update
    bool finalApproach_ = false;      // no braking: driving straight at the end
    bool adjustWhenPlanned_ = false;  // the target moved while its path was being planned
    Vec3 lastWritten_{0.0f};          // where this agent last put its object
    bool warnedOffMesh_ = false;
    // Parameters as last given to the crowd.
    float appliedSpeed_ = -1.0f;
    float appliedAcceleration_ = -1.0f;
    float appliedRadius_ = -1.0f;
    float appliedHeight_ = -1.0f;
    bool appliedAvoid_ = false;
    // remainingDistance is computed on demand once per navigation step.
    mutable std::uint64_t remainingStamp_ = ~std::uint64_t{0};
    mutable float remaining_ = 0.0f;
};

}  // namespace engine
