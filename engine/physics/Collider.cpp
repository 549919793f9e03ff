/*
 * Ties a collider's place in the physics world to being enabled, and decides whether it counts as
 * a body for trigger pairs.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (world_ != nullptr) world_->Unregister(*this);
}

void Collider::OnEnable() {
    context().physics->Register(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) world_->Unregister(*this);
}

void Collider::Inspect(Inspector& in) {
    in.Field("isTrigger", isTrigger);
    in.Field("center", center);
}

bool Collider::IsBody() const {
    if (IsBodyByItself()) return true;
    // Climbs from the collider's own object to the root, so a Rigidbody on a grandparent is
    // enough.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            // A Rigidbody counts even while disabled; a mover must be active, enabled and answer
            // true.
            if (dynamic_cast<const Rigidbody*>(c.get()) != nullptr) return true;
            const auto* mover = dynamic_cast<const BodyMover*>(c.get());
            if (mover != nullptr && c->isActiveAndEnabled() && mover->MovesAsBody()) return true;
        }
    }
    return false;
}

}  // namespace engine
