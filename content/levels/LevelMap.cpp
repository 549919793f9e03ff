/*
 * Answers lookups on a map that is already filled: world point to tile to room, tile to world
 * position, the edges of a tile, and named elements. Tiles and edges lie row by row in flat
 * arrays.
 */
#include "content/levels/LevelMap.h"

#include <cmath>

namespace game {

bool LevelMap::Contains(TileCoord tile) const {
    return tile.col >= 0 && tile.row >= 0 && tile.col < columns && tile.row < rows;
}

int LevelMap::RoomAt(TileCoord tile) const {
    // Lets callers ask about neighbours beyond the border without a check of their own.
    if (!Contains(tile)) return -1;
    return tileRooms[static_cast<size_t>(tile.row * columns + tile.col)];
}

std::optional<TileCoord> LevelMap::TileAt(glm::vec2 worldXZ) const {
    const glm::vec2 local = (worldXZ - origin) / tileSize;
    // Converting NaN or infinity to int is undefined, so they are turned away first.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    const TileCoord tile{static_cast<int>(std::floor(local.x)),
                         static_cast<int>(std::floor(local.y))};
    if (local.x < 0.0f || local.y < 0.0f || !Contains(tile)) return std::nullopt;
    return tile;
}

int LevelMap::RoomAtPoint(glm::vec2 worldXZ) const {
    const auto tile = TileAt(worldXZ);
    return tile ? RoomAt(*tile) : -1;
}

glm::vec2 LevelMap::TileMin(TileCoord tile) const {
    return origin +
           glm::vec2(static_cast<float>(tile.col), static_cast<float>(tile.row)) * tileSize;
}

glm::vec2 LevelMap::TileCentre(TileCoord tile) const {
    return TileMin(tile) + glm::vec2(tileSize * 0.5f);
}

const MapEdge& LevelMap::ColumnEdge(int col, int row) const {
    // Each row has one edge more than tiles, so `col` may equal `columns`. With 3 columns, edge
    // (3, 1) is index 1 * 4 + 3 = 7, the east border.
    return columnEdges[static_cast<size_t>(row * (columns + 1) + col)];
}

const MapEdge& LevelMap::RowEdge(int col, int row) const {
    return rowEdges[static_cast<size_t>(row * columns + col)];
}

const PlacedObject* LevelMap::FindObject(std::string_view name) const {
    for (const auto& object : objects) {
        // The first match wins where pickups share a name. The pointer lasts only while `objects`
        // is not changed.
        if (object.name == name) return &object;
    }
    return nullptr;
}

const Room* LevelMap::FindRoom(std::string_view name) const {
    for (const auto& room : rooms) {
        if (room.name == name) return &room;
    }
    return nullptr;
}

const Doorway* LevelMap::FindDoorway(std::string_view name) const {
    for (const auto& doorway : doorways) {
        if (doorway.name == name) return &doorway;
    }
    return nullptr;
}

}  // namespace game
