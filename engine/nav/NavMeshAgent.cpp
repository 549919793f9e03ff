/*
 * The component's side of a crowd agent: it stores the destination and pushes, and hands requests
 * to the NavigationWorld. Being in the crowd means a world and a crowdIndex_ of 0 or more; outside
 * it, the queries answer with fallbacks and a destination is merely remembered.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    if (world_ != nullptr) world_->Unregister(*this);
}

void NavMeshAgent::Inspect(Inspector& in) {
    in.Field("speed", speed);
    in.Field("acceleration", acceleration);
    in.Field("angularSpeed", angularSpeed);
    in.Field("isStopped", isStopped);
    in.Field("autoBraking", autoBraking);
    in.Field("updateRotation", updateRotation);
    in.Field("radius", radius);
    in.Field("height", height);
    in.Computed(
        "destination", [this] { return FieldValue{destination_}; },
        [this](const FieldValue& v) {
            Vec3 p{0.0f};
            return FieldTraits<Vec3>::Set(p, v) && SetDestination(p);
        });
    in.Computed(
        "velocity", [this] { return FieldValue{velocity_}; },
        [this](const FieldValue& v) {
            Vec3 p{0.0f};
            if (!FieldTraits<Vec3>::Set(p, v)) return false;
            SetVelocity(p);
            return true;
        });
    in.Computed("remainingDistance", [this] { return FieldValue{remainingDistance()}; });
    in.Computed("hasPath", [this] { return FieldValue{hasPath()}; });
    in.Operation("Warp", this, &NavMeshAgent::Warp);
}

// Joining and leaving: an agent whose object is deactivated leaves the crowd; on reactivation
// it rejoins at its object's position with its old destination (engine-semantics).
// While active and enabled, the agent makes its object's colliders bodies for trigger pairs.
void NavMeshAgent::OnEnable() {
    context().navigation->Register(*this);
    context().physics->RefreshBodies(gameObject());
}

void NavMeshAgent::OnDisable() {
    if (world_ != nullptr) world_->Unregister(*this);
    // Only the motion is cleared; destination_ and hasDestination_ stay, ready for the agent's
    // return.
    velocity_ = Vec3{0.0f};
    context().physics->RefreshBodies(gameObject());
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    // Stored before the checks, so the destination is kept even when this returns false. Outside
    // the crowd, the mesh is sampled only to give the answer.
    destination_ = target;
    hasDestination_ = true;
    finalApproach_ = false;
    if (world_ == nullptr || crowdIndex_ < 0)
        return world_ != nullptr && world_->SamplePosition(target).has_value();
    return world_->RequestTarget(*this, true);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    finalApproach_ = false;
    retarget_ = false;
    if (world_ != nullptr && crowdIndex_ >= 0) world_->RequestTarget(*this, false);
}

bool NavMeshAgent::Warp(Vec3 position) {
    if (world_ == nullptr || crowdIndex_ < 0) return false;
    return world_->PlaceAt(*this, position);
}

void NavMeshAgent::SetVelocity(Vec3 v) {
    // One non-finite component drops the whole vector, which keeps velocity() finite. Outside the
    // crowd the value is stored, but no push is queued.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return;
    velocity_ = v;
    if (crowdIndex_ < 0) return;
    push_ = v;
    pushPending_ = true;
}

Vec3 NavMeshAgent::steeringTarget() const {
    return world_ != nullptr && crowdIndex_ >= 0 ? world_->SteeringTarget(*this)
                                                 : transform().position();
}

float NavMeshAgent::remainingDistance() const {
    // Tested first, so an agent with no destination reads 0 even outside the crowd. The infinity
    // below keeps a test such as "distance under 1" from passing before the agent can walk.
    if (!hasDestination_) return 0.0f;
    if (world_ == nullptr || crowdIndex_ < 0) return std::numeric_limits<float>::infinity();
    return world_->RemainingDistance(*this);
}

bool NavMeshAgent::hasPath() const {
    return world_ != nullptr && crowdIndex_ >= 0 && world_->HasPath(*this);
}

bool NavMeshAgent::pathPending() const {
    return hasDestination_ && world_ != nullptr && crowdIndex_ >= 0 && world_->PathPending(*this);
}

}  // namespace engine
