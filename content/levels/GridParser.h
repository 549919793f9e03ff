#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/levels/GridLine.h"
#include "content/levels/LegendEntry.h"
#include "content/levels/LevelMap.h"
#include "content/levels/MapError.h"

namespace game {

// Turns the grid block into tiles, rooms, edge marks and doorways of a LevelMap.
//
// The grid interleaves tiles with the edges between them: tiles are the 2nd, 4th, ... characters
// of the 2nd, 4th, ... lines of the block, and everything between is an edge or a corner:
//
//     +-+-+      corners: ' ', '+', '-' or '|' (decoration)
//     |A A|      tiles: a legend symbol, or ' ' for no floor
//     +-+d+      edges: ' ' nothing drawn, '|' / '-' wall, 'w' window, 'd' classroom door,
//                       's' swinging door, 'o' open doorway, '0'-'3' entrance gate
//
// Between tiles of one room an undrawn edge is open floor; between different rooms it is a
// wall. Between floor and the void (or the grid's border) a wall must be drawn.
class GridParser {
public:
    // `map.origin` must be set; fills columns, rows, tileRooms, rooms, doorways and the edges.
    static std::vector<MapError> Parse(const std::vector<GridLine>& lines,
                                       const std::vector<LegendEntry>& legend, LevelMap& map);

    static constexpr int maxTiles = 200;  // per side; a larger grid is a slip, not a school

private:
    struct DoorMark {
        bool columnEdge = false;
        int col = 0;
        int row = 0;
        DoorKind kind = DoorKind::Open;
        int gate = -1;
        SourcePos source;
    };

    GridParser(const std::vector<GridLine>& lines, const std::vector<LegendEntry>& legend,
               LevelMap& map);

    void Run();
    char At(int line, int column) const;
    SourcePos Pos(int line, int column) const;
    void ReadCharacters();
    void ReadTile(int line, int column, char c);
    void ReadEdge(int line, int column, char c, bool columnEdge);
    void BuildRooms();
    void FloodRoom(TileCoord start, int roomIndex);
    void CheckClosure();
    void CheckEdge(int line, int column, TileCoord front, TileCoord back, const MapEdge& edge);
    void BuildDoorways();
    std::string DoorwayName(const DoorMark& mark, int frontRoom, int backRoom) const;
    int SymbolAt(TileCoord tile) const;
    bool LegendHas(const std::string& name) const;
    void Fail(SourcePos pos, std::string message);

    const std::vector<GridLine>& lines_;
    const std::vector<LegendEntry>& legend_;
    LevelMap& map_;
    std::vector<MapError> errors_;
    std::vector<int> tileSymbols_;  // legend index per tile, -1 for no floor
    std::vector<DoorMark> doorMarks_;
    std::vector<std::optional<SourcePos>> gateSeen_;
};

}  // namespace game
