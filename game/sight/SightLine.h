#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Context;
}  // namespace engine

namespace game {

/// Characters look from this far above their feet.
inline constexpr engine::Vec3 kEyeRaise{0.0f, 2.0f, 0.0f};

/// Layers a character's sight ray meets: the level (0), the player's capsule (8) and doors (9).
/// Character bodies and items never hide the player.
inline constexpr std::uint32_t kSightLayers = 769;

/// The first solid thing along a character's line of sight from `eye` in `direction` (any
/// length; unlimited reach). Trigger volumes let sight through; doors block it while they are
/// solid: a closed classroom door's leaf and a locked swinging door's barrier. Empty when it
/// hits nothing or there is no physics.
std::optional<engine::RaycastHit> SightRay(engine::Context& ctx, engine::Vec3 eye,
                                           engine::Vec3 direction);

/// The sight ray's first hit is tagged "Player".
bool SeesPlayer(engine::Context& ctx, engine::Vec3 eye, engine::Vec3 direction);

/// A character standing at `feet` looks towards the player's position: the ray leaves from
/// 2 above its feet, clear of the floor it stands on.
bool CharacterSeesPlayer(engine::Context& ctx, engine::Vec3 feet, engine::Vec3 player);

}  // namespace game
