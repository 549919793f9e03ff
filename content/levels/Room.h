#pragma once

#include <string>
#include <vector>

#include "content/levels/FloorKind.h"
#include "content/levels/MapError.h"
#include "content/levels/TileCoord.h"

namespace game {

// A connected floor region of one legend symbol, closed by walls and doorways.
struct Room {
    std::string name;  // unique; a symbol drawn as several regions gets "_2", "_3", ...
    FloorKind kind = FloorKind::Hall;
    char symbol = ' ';
    std::vector<TileCoord> tiles;  // in reading order of the map (north to south, west to east)
    SourcePos source;              // its first tile in the map text
};

}  // namespace game
