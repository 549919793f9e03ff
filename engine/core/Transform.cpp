/*
 * Stores a pose relative to the parent and derives world values by walking up the parent chain at
 * each call, with nothing cached. World setters convert into the parent's space and end in the
 * local setters, which count the change for version().
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Vec3 Transform::position() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

Quat Transform::rotation() const {
    if (parent_ == nullptr) return localRotation_;
    return glm::normalize(parent_->rotation() * localRotation_);
}

// Goes through the inverse of the parent's matrix, so no ancestor may have a zero scale: such a
// matrix has no inverse.
void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ == nullptr ? p : parent_->InverseTransformPoint(p));
}

void Transform::SetRotation(Quat q) {
    // Solves parent * local = q for local: under a parent turned 90 degrees about an axis, a world
    // turn of 120 about it is stored as 30.
    SetLocalRotation(parent_ == nullptr ? q : glm::inverse(parent_->rotation()) * q);
}

void Transform::Rotate(Vec3 degrees, bool worldSpace) {
    const Quat delta = EulerToQuat(degrees);
    if (worldSpace) {
        SetRotation(delta * rotation());
    } else {
        SetLocalRotation(localRotation_ * delta);
    }
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

Mat4 Transform::localToWorldMatrix() const {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // x = 1, a local x of 3 becomes 7.
    Mat4 local = glm::translate(Mat4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4{1.0f}, localScale_);
    if (parent_ == nullptr) return local;
    return parent_->localToWorldMatrix() * local;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3{localToWorldMatrix() * Vec4{local, 1.0f}};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3{glm::inverse(localToWorldMatrix()) * Vec4{world, 1.0f}};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    ENGINE_ASSERT(!IsSelfOrAncestorOf(parent),
                  "a transform is never parented to itself or its own child");
    // Read before the links change, as both depend on the old parent. Scale is not preserved, so
    // the world size may differ afterwards.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    // Keeps version() rising even when the new parent's count is lower than the old one's.
    changes_ += (parent_ == nullptr ? 0 : parent_->version()) + 1;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    owner_->OnParentChanged();
}

bool Transform::IsSelfOrAncestorOf(const Transform* other) const {
    for (const Transform* t = other; t != nullptr; t = t->parent_) {
        if (t == this) return true;
    }
    return false;
}

// Looks at direct children only and returns the first match, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == childName) return child;
    }
    return nullptr;
}

// Example for SetParent: 4 own changes under a parent at 10 give 14. Moving to a parent at 2
// raises the own count to 15, giving 17 rather than a drop to 7.
std::uint64_t Transform::version() const {
    return parent_ == nullptr ? changes_ : changes_ + parent_->version();
}

}  // namespace engine
