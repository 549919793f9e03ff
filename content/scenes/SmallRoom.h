#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

// A closed room centred on the origin, `size` x by z, 10 high: floor, walls and ceiling drawn,
// with colliders and a navigation mesh. For the small scenes and the school's fallback.
void BuildSmallRoom(engine::Context& ctx, engine::Vec2 size);

// A plain first-person view ("Main Camera", tagged "MainCamera") with the audio listener.
engine::GameObject& MakeViewCamera(engine::Context& ctx, engine::Vec3 position, float yaw);

}  // namespace game
