/*
 * Forwards a component's calls to its object, world and routine scheduler, all reached through
 * owner_, which starts null and must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace engine {

void Component::Inspect(Inspector& /*inspector*/) {}

Transform& Component::transform() const {
    return owner_->transform();
}

Context& Component::context() const {
    return owner_->context();
}

RoutineScheduler& Component::Scheduler() const {
    return context().routines;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored first, so the world sees the new value during OnEnabledChanged.
    enabled_ = enabled;
    owner_->world().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

// Checks the object only, so a disabled component on an active object can still start a routine.
RoutineId Component::StartCoroutine(Routine routine) {
    // As in the reference engine, an inactive object cannot start a routine.
    if (!owner_->activeInHierarchy()) return 0;
    return Scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    Scheduler().StopAll(*this);
}

// Takes no id, because Invoke hands none back to its caller.
void Component::CancelInvoke() {
    Scheduler().CancelInvokes(*this);
}

bool Component::IsInvoking() const {
    return Scheduler().IsInvoking(*this);
}

}  // namespace engine
