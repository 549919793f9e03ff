#pragma once

#include <string>

#include "content/levels/FloorKind.h"
#include "content/levels/MapError.h"

namespace game {

// One line of the map's legend: a tile symbol, its floor kind and the name of its room.
struct LegendEntry {
    char symbol = ' ';
    FloorKind kind = FloorKind::Hall;
    std::string name;
    SourcePos source;
};

}  // namespace game
