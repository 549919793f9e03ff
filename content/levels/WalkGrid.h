#pragma once

#include <vector>

#include "content/levels/LevelMap.h"

namespace game {

// Which tiles connect to which for someone walking: open floor within a room and every doorway
// (doors and gates counted open). Coarse on purpose: the game's agents path on the navigation
// mesh; this answers "can one get there at all" for the map's checks.
class WalkGrid {
public:
    explicit WalkGrid(const LevelMap& map);

    bool Walkable(TileCoord tile) const;
    // Tiles reachable from `from`, indexed row * columns + col.
    std::vector<bool> ReachableFrom(TileCoord from) const;

private:
    bool Connected(TileCoord a, TileCoord b, const MapEdge& edge) const;

    const LevelMap& map_;
};

}  // namespace game
