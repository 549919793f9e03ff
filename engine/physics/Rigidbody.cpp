/*
 * Keeps the body in the physics world's list while it is enabled; world_ is set and cleared by
 * that world, and tells OnDisable and the destructor whether there is a list to leave.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_ != nullptr) world_->Unregister(*this);
}

void Rigidbody::Inspect(Inspector& in) {
    in.Field("velocity", velocity);
    in.Field("isKinematic", isKinematic);
    in.Field("useGravity", useGravity);
}

void Rigidbody::OnEnable() {
    context().physics->Register(*this);
    context().physics->RefreshBodies(gameObject());
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) world_->Unregister(*this);
}

}  // namespace engine
