#pragma once

namespace engine {
class Context;
}

namespace game {

class LevelMap;

// Builds the school of a checked map: walls, floors and ceilings with their colliders, the
// navigation mesh with a door area per lockable doorway, every placed object and doorway as a
// named scene object (docs/school.md), and the day's light and sky.
void BuildSchoolLevel(engine::Context& ctx, const LevelMap& map);

}  // namespace game
