#pragma once

namespace game {

// A tile of the map grid. Column 0 is the westmost (lowest x), row 0 the southmost (lowest z).
struct TileCoord {
    int col = 0;
    int row = 0;

    friend bool operator==(const TileCoord&, const TileCoord&) = default;
};

}  // namespace game
