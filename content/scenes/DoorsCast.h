#pragma once

namespace engine {
class Context;
}

namespace game {

class LevelMap;
struct Doorway;

/// Makes the school's doors work: a DoorScript on each classroom door's trigger object (with
/// its audio source and a navigation obstacle that a lock switches on), a SwingingDoorScript
/// with a solid barrier and an obstacle on each swinging door, and the gates' finale wall.
/// Runs after the cast, whose player, hearing teacher and controller it wires in. Missing
/// objects are logged and skipped.
void AddDoors(engine::Context& ctx, const LevelMap& map);

/// Makes one doorway's object work as AddDoors makes each of the map's: for a door added to a
/// scene whose cast is already there.
void AddDoor(engine::Context& ctx, const Doorway& doorway);

}  // namespace game
