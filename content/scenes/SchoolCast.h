#pragma once

namespace engine {
class Context;
}

namespace game {

class LevelMap;

/// Adds the game to a built school: the game controller, the player and its camera, the HUD,
/// the characters and the music, wired to the level's objects (found by name).
void BuildSchoolCast(engine::Context& ctx, const LevelMap& map);

}  // namespace game
