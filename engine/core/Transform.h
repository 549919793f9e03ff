#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a game object, relative to its parent. World values are
/// computed through the parent chain on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);

    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    /// Turns by Euler angles in degrees, about the local axes (or the world's).
    void Rotate(Vec3 degrees, bool worldSpace = false);
    /// Points +Z at the target.
    void LookAt(Vec3 target, Vec3 worldUp = kUp);
    void Translate(Vec3 offset) { SetPosition(position() + offset); }

    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    Transform* parent() const { return parent_; }
    /// Re-parents; keeps the world position and rotation when asked to. The new parent is
    /// never this transform nor one of its descendants (a cycle is a broken contract).
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    /// Whether `other` is this transform or one below it in the hierarchy (null: no).
    bool IsSelfOrAncestorOf(const Transform* other) const;
    Transform* Find(std::string_view childName) const;

    /// Bumped by every change to this transform or to one of its ancestors' (physics and the
    /// renderer compare it to skip unchanged objects).
    std::uint64_t version() const;

private:
    void Touch() { ++changes_; }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    std::uint64_t changes_ = 0;
};

}  // namespace engine
