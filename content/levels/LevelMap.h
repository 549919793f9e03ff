#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/Doorway.h"
#include "content/levels/PlacedObject.h"
#include "content/levels/Room.h"
#include "content/levels/TileCoord.h"

namespace game {

// What is drawn on one tile edge of the map.
enum class EdgeMark { None, Wall, Window, Doorway };

struct MapEdge {
    EdgeMark mark = EdgeMark::None;
    int doorway = -1;  // index into LevelMap::doorways when mark is Doorway
};

// A school map as read from its text: the tile grid with its rooms, the marks on the tile
// edges, the doorways and the placed objects. Tiles are `tileSize` units square; tile (col, row)
// covers x in [origin.x + col * tileSize, + tileSize] and z likewise from origin.y.
class LevelMap {
public:
    static constexpr float tileSize = 10.0f;

    std::string fileName;
    glm::vec2 origin{0.0f};  // world (x, z) of the grid's south-west corner
    int columns = 0;
    int rows = 0;
    std::vector<int> tileRooms;  // room index per tile (row * columns + col); -1 for no floor
    std::vector<Room> rooms;
    std::vector<Doorway> doorways;
    std::vector<PlacedObject> objects;
    // Edges between columns: index row * (columns + 1) + col; edge `col` is the west side of
    // tile `col`. Edges between rows: index row * columns + col; edge `row` is the south side.
    std::vector<MapEdge> columnEdges;
    std::vector<MapEdge> rowEdges;

    bool Contains(TileCoord tile) const;
    int RoomAt(TileCoord tile) const;  // -1 outside the grid or where there is no floor
    std::optional<TileCoord> TileAt(glm::vec2 worldXZ) const;
    // The room under a world point, or -1. A point exactly on a tile edge belongs to the tile
    // to its north / east.
    int RoomAtPoint(glm::vec2 worldXZ) const;
    glm::vec2 TileMin(TileCoord tile) const;
    glm::vec2 TileCentre(TileCoord tile) const;

    const MapEdge& ColumnEdge(int col, int row) const;  // west side of (col, row)
    const MapEdge& RowEdge(int col, int row) const;     // south side of (col, row)

    const PlacedObject* FindObject(std::string_view name) const;
    const Room* FindRoom(std::string_view name) const;
    const Doorway* FindDoorway(std::string_view name) const;
};

}  // namespace game
