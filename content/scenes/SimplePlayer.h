#pragma once

#include "engine/core/Math.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

/// The small rooms' player: "Player" on its capsule with the plain mover (walk, run, turn),
/// standing at `position` facing `yaw`, and "Main Camera" following it at eye height.
/// Returns the player.
engine::GameObject& MakeSimplePlayer(engine::Context& ctx, engine::Vec3 position, float yaw);

}  // namespace game
