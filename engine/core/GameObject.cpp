/*
 * Changes a scene object's active state and component list, then notifies its world, so the world
 * sees the object already updated.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

Context& GameObject::context() const {
    return world_->context();
}

bool GameObject::activeInHierarchy() const {
    // The walk starts at this object's own transform, so an active child of an inactive parent
    // yields false.
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move, which leaves the pointer null.
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(ref);
}

void GameObject::OnParentChanged() {
    world_->OnActiveChanged(*this);
}

}  // namespace engine
