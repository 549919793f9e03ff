#pragma once

namespace engine {
class Context;
}

namespace game {

class LevelMap;
struct PlacedObject;

/// Adds the story loop to a built school with its cast: a NotebookScript on each of the
/// level's notebooks (found by name) with its verdict display beside it, the running teacher
/// "ObrikRunning" (inactive until the start triggers release it) and the start triggers.
/// Runs after the cast, whose controller and player it wires to the teacher. Missing objects
/// are logged and skipped.
void AddSchoolwork(engine::Context& ctx, const LevelMap& map);

/// Makes one of the level's notebooks work as AddSchoolwork makes each of the map's: for a
/// notebook added to a scene whose schoolwork is already there.
void AddNotebook(engine::Context& ctx, const PlacedObject& notebook);

}  // namespace game
