#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

/// Layers are GameObject::layer [Limits: 0..31]; a layer mask has bit n for layer n.
inline constexpr int kIgnoreRaycastLayer = 2;
/// Every layer but 2, the layer of trigger volumes that must not block aiming.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr std::uint32_t kAllLayers = ~0u;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Whether a query reports trigger colliders. The default hits them.
enum class QueryTriggers { Collide, Ignore };

/// The first collider along a ray.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's own object
    Transform* transform = nullptr;    // that object's transform
    Vec3 point{0.0f};                  // world units
    Vec3 normal{0.0f, 1.0f, 0.0f};     // unit, facing the ray's origin
    float distance = 0.0f;             // from the ray's origin to point
};

/// Triangles for a MeshCollider, in the collider object's local space. Shared between
/// colliders; keep it alive as long as a collider uses it.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
};

/// Where a CharacterController's last Move touched something.
enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

}  // namespace engine
