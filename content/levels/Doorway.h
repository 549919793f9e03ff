#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "content/levels/MapError.h"
#include "content/levels/TileCoord.h"

namespace game {

enum class DoorKind {
    ClassroomDoor,  // 'd': a door the player clicks and characters push open (DoorScript)
    SwingingDoor,   // 's': a hall door that swings for anyone (SwingingDoorScript)
    Gate,           // '0'-'3': an entrance gate (EntranceScript), entrance_0 being the main exit
    Open,           // 'o': an opening with no leaf
};

// The wall line a doorway sits in: along x (constant z, between two rows) or along z
// (constant x, between two columns). A door in a line along x is passed walking along z.
enum class EdgeAxis { AlongX, AlongZ };

// A gap in a wall line, centred on a tile edge.
struct Doorway {
    DoorKind kind = DoorKind::Open;
    int gate = -1;  // 0-3 for gates, -1 otherwise
    EdgeAxis axis = EdgeAxis::AlongX;
    glm::vec2 centre{0.0f};  // world (x, z) of the middle of the gap, on the wall line
    float width = 0.0f;      // along the wall line
    float height = 0.0f;     // from the floor; a lintel fills the wall above it
    // Rooms on the two sides: `front` at the lower coordinate across the line (lower z for a
    // line along x, lower x for a line along z), `back` at the higher one.
    int frontRoom = -1;
    int backRoom = -1;
    TileCoord frontTile;
    TileCoord backTile;
    std::string name;  // scene object name: "Door_<room>", "SwingingDoor_<a>_<b>", "entrance_N"
    SourcePos source;
};

}  // namespace game
