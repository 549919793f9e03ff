/*
 * Answers which tiles can be walked to by flooding outwards from one tile over the map's rooms and
 * edges. It holds a reference to the map, which must outlive it.
 */
#include "content/levels/WalkGrid.h"

#include <utility>

namespace game {

WalkGrid::WalkGrid(const LevelMap& map) : map_(map) {}

bool WalkGrid::Walkable(TileCoord tile) const {
    return map_.RoomAt(tile) >= 0;
}

bool WalkGrid::Connected(TileCoord a, TileCoord b, const MapEdge& edge) const {
    if (!Walkable(a) || !Walkable(b)) return false;
    // A doorway joins its two tiles whatever rooms they belong to; without a mark, both must lie
    // in the same room.
    if (edge.mark == EdgeMark::Doorway) return true;
    return edge.mark == EdgeMark::None && map_.RoomAt(a) == map_.RoomAt(b);
}

std::vector<bool> WalkGrid::ReachableFrom(TileCoord from) const {
    std::vector<bool> reached(static_cast<size_t>(map_.columns * map_.rows), false);
    if (!Walkable(from)) return reached;
    std::vector<TileCoord> pending{from};
    reached[static_cast<size_t>(from.row * map_.columns + from.col)] = true;
    while (!pending.empty()) {
        const TileCoord tile = pending.back();
        pending.pop_back();
        // Each edge is numbered by the tile on its higher side, so the west and south edges use
        // the tile's own indices and the east and north ones add 1.
        const std::pair<TileCoord, const MapEdge*> steps[] = {
            {{tile.col - 1, tile.row}, &map_.ColumnEdge(tile.col, tile.row)},
            {{tile.col + 1, tile.row}, &map_.ColumnEdge(tile.col + 1, tile.row)},
            {{tile.col, tile.row - 1}, &map_.RowEdge(tile.col, tile.row)},
            {{tile.col, tile.row + 1}, &map_.RowEdge(tile.col, tile.row + 1)},
        };
        for (const auto& [next, edge] : steps) {
            // Must come before the index below: a neighbour may lie off the grid, such as column
            // -1, and has to be refused as having no room.
            if (!Connected(tile, next, *edge)) continue;
            auto&& slot = reached[static_cast<size_t>(next.row * map_.columns + next.col)];
            if (slot) continue;
            // Marked when queued, not when visited, so no tile is queued twice.
            slot = true;
            pending.push_back(next);
        }
    }
    return reached;
}

}  // namespace game
