#pragma once

namespace engine {
class Context;
}  // namespace engine

namespace game {

class LevelMap;

/// Wires the school's small triggers to the game: the near-exit triggers to their gates, the
/// reminder at the exit's doors, and the frame-rate limit.
void AddLevelTriggers(engine::Context& ctx, const LevelMap& map);

}  // namespace game
