/*
 * Turns the drawn character grid of a level into rooms, edges and doorways in a LevelMap,
 * gathering errors with their positions. Characters at an odd line and odd column, counted from 0,
 * are tiles; those with just one odd index are the edges between tiles, and the rest are corners.
 * Reading fills the tile symbols, edge marks and a list of door marks, flooding groups tiles into
 * rooms, and a closure check looks for floor open to the void. Doorways are built last because
 * they need a room on both sides, so errors from reading or from the closure check end the run
 * first.
 */
#include "content/levels/GridParser.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "content/Tuning.h"

namespace game {

namespace {

// Enough to show a designer the first screenful of problems without drowning them.
constexpr size_t kMaxErrors = 20;

// Printable characters are quoted and others shown as hex. The cast to unsigned char keeps a byte
// such as 0xC3 from being sign-extended where char is signed.
std::string Describe(char c) {
    if (c > ' ' && c < 127) return std::string("'") + c + "'";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "byte 0x%02X", static_cast<unsigned char>(c));
    return buffer;
}

// An empty result lets ReadEdge report the symbol as unknown. The gate cases must stay within '0'
// to '3', because the digit becomes an index into the four slots of gateSeen_.
std::optional<DoorKind> DoorKindFor(char c) {
    switch (c) {
        case 'd':
            return DoorKind::ClassroomDoor;
        case 's':
            return DoorKind::SwingingDoor;
        case 'o':
            return DoorKind::Open;
        case '0':
        case '1':
        case '2':
        case '3':
            return DoorKind::Gate;
        default:
            return std::nullopt;
    }
}

// Returns width first, then height; BuildDoorways unpacks the pair in that order.
std::pair<float, float> DoorwaySize(DoorKind kind) {
    namespace level = tuning::level;
    switch (kind) {
        case DoorKind::ClassroomDoor:
            return {level::classroomDoorWidth, level::classroomDoorHeight};
        case DoorKind::SwingingDoor:
            return {level::swingingDoorWidth, level::swingingDoorHeight};
        case DoorKind::Gate:
            return {level::gateWidth, level::gateHeight};
        case DoorKind::Open:
            return {level::openDoorwayWidth, level::openDoorwayHeight};
    }
    return {0.0f, 0.0f};
}

}  // namespace

// An empty result means success. After errors the map may be partly filled. Rooms and doorways are
// only appended, so the map should arrive without any, and with its fileName set, since each error
// copies it.
std::vector<MapError> GridParser::Parse(const std::vector<GridLine>& lines,
                                        const std::vector<LegendEntry>& legend, LevelMap& map) {
    GridParser parser(lines, legend, map);
    parser.Run();
    return std::move(parser.errors_);
}

GridParser::GridParser(const std::vector<GridLine>& lines, const std::vector<LegendEntry>& legend,
                       LevelMap& map)
    : lines_(lines), legend_(legend), map_(map), gateSeen_(4) {}

// Two characters make one tile step and the closing edge adds one more, so 5 lines with a longest
// line of 7 characters give 2 rows and 3 columns. Integer division also accepts a drawing whose
// last edge line is absent; CheckClosure then sees those edges as unmarked.
void GridParser::Run() {
    size_t longest = 0;
    for (const auto& line : lines_) longest = std::max(longest, line.text.size());
    const int rows = static_cast<int>(lines_.size() / 2);
    const int columns = static_cast<int>(longest / 2);
    if (rows == 0 || columns == 0) {
        Fail(Pos(0, 0), "the grid holds no tiles");
        return;
    }
    // Tested before the tables are sized, so the products of rows and columns below stay bounded
    // by maxTiles.
    if (rows > maxTiles || columns > maxTiles) {
        Fail(Pos(0, 0), "the grid is larger than " + std::to_string(maxTiles) + " tiles a side");
        return;
    }
    map_.columns = columns;
    map_.rows = rows;
    const auto tileCount = static_cast<size_t>(rows * columns);
    tileSymbols_.assign(tileCount, -1);
    map_.tileRooms.assign(tileCount, -1);
    // Edges outnumber tiles by one across the line: 2 rows of 3 columns need 2 * 4 = 8 column
    // edges and 3 * 3 = 9 row edges.
    map_.columnEdges.assign(static_cast<size_t>(rows * (columns + 1)), {});
    map_.rowEdges.assign(static_cast<size_t>((rows + 1) * columns), {});
    ReadCharacters();
    if (!errors_.empty()) return;
    BuildRooms();
    CheckClosure();
    if (!errors_.empty()) return;
    BuildDoorways();
}

char GridParser::At(int line, int column) const {
    if (line < 0 || static_cast<size_t>(line) >= lines_.size()) return ' ';
    const auto& text = lines_[static_cast<size_t>(line)].text;
    if (column < 0 || static_cast<size_t>(column) >= text.size()) return ' ';
    return text[static_cast<size_t>(column)];
}

SourcePos GridParser::Pos(int line, int column) const {
    if (lines_.empty()) return {0, column + 1};
    if (static_cast<size_t>(line) < lines_.size()) {
        return {lines_[static_cast<size_t>(line)].number, column + 1};
    }
    return {lines_.back().number + (line - static_cast<int>(lines_.size()) + 1), column + 1};
}

// Problems are reported and reading goes on, so one run can show several. Doorways are collected
// in reading order, which later fixes their indices and the numbering of repeated names.
void GridParser::ReadCharacters() {
    for (int line = 0; line < static_cast<int>(lines_.size()); ++line) {
        const auto& text = lines_[static_cast<size_t>(line)].text;
        for (int column = 0; column < static_cast<int>(text.size()); ++column) {
            const char c = text[static_cast<size_t>(column)];
            if (c == '\t') {
                Fail(Pos(line, column), "a tab in the grid: use spaces so columns line up");
                continue;
            }
            const bool tileLine = line % 2 == 1;
            const bool tileColumn = column % 2 == 1;
            if (tileLine && tileColumn) {
                ReadTile(line, column, c);
            } else if (tileLine || tileColumn) {
                ReadEdge(line, column, c, tileLine);
            } else if (c != ' ' && c != '+' && c != '-' && c != '|') {
                Fail(Pos(line, column), "unknown symbol " + Describe(c) +
                                            " at a corner (use '+', '-', '|' or a space)");
            }
        }
    }
}

// A space is void and keeps the symbol -1.
void GridParser::ReadTile(int line, int column, char c) {
    if (c == ' ') return;
    for (size_t i = 0; i < legend_.size(); ++i) {
        if (legend_[i].symbol == c) {
            const TileCoord tile{column / 2, map_.rows - 1 - line / 2};
            tileSymbols_[static_cast<size_t>(tile.row * map_.columns + tile.col)] =
                static_cast<int>(i);
            return;
        }
    }
    Fail(Pos(line, column), "unknown symbol " + Describe(c) + ": not in the legend");
}

void GridParser::ReadEdge(int line, int column, char c, bool columnEdge) {
    MapEdge edge;
    const int col = column / 2;
    const int row = columnEdge ? map_.rows - 1 - line / 2 : map_.rows - line / 2;
    if (c == ' ') return;
    if (c == '|' || c == '-') {
        // A column edge accepts only '|' as a wall and a row edge only '-'; the other pairing is
        // an error.
        if ((c == '|') != columnEdge) {
            Fail(Pos(line, column), columnEdge ? "'-' between two columns: a wall here is drawn '|'"
                                               : "'|' between two rows: a wall here is drawn '-'");
            return;
        }
        edge.mark = EdgeMark::Wall;
    } else if (c == 'w') {
        edge.mark = EdgeMark::Window;
    } else if (const auto kind = DoorKindFor(c)) {
        DoorMark mark{columnEdge, col, row, *kind, -1, Pos(line, column)};
        if (*kind == DoorKind::Gate) {
            mark.gate = c - '0';
            // Remembers where each gate was first drawn, so a repeat can point back to it. The
            // repeat returns before it is stored, which keeps the "entrance_N" names unique.
            auto& seen = gateSeen_[static_cast<size_t>(mark.gate)];
            if (seen) {
                Fail(mark.source, std::string("entrance gate ") + c +
                                      " is drawn twice (first at line " +
                                      std::to_string(seen->line) + ", column " +
                                      std::to_string(seen->column) + ")");
                return;
            }
            seen = mark.source;
        }
        edge.mark = EdgeMark::Doorway;
        doorMarks_.push_back(mark);
    } else {
        Fail(Pos(line, column), "unknown symbol " + Describe(c) + " on a tile edge");
        return;
    }
    auto& edges = columnEdge ? map_.columnEdges : map_.rowEdges;
    // Each row of column edges holds one entry more than a row of tiles, so the two tables need
    // different strides.
    const int stride = columnEdge ? map_.columns + 1 : map_.columns;
    edges[static_cast<size_t>(row * stride + col)] = edge;
}

bool GridParser::LegendHas(const std::string& name) const {
    for (const auto& entry : legend_) {
        if (entry.name == name) return true;
    }
    return false;
}

// Gives -1 both for void and for tiles outside the grid, so callers may ask about neighbours
// without checking bounds.
int GridParser::SymbolAt(TileCoord tile) const {
    if (!map_.Contains(tile)) return -1;
    return tileSymbols_[static_cast<size_t>(tile.row * map_.columns + tile.col)];
}

// Scans from the top row down and left to right, starting a room at each floor tile that no
// earlier flood has claimed. Tiles of one symbol that are not connected become separate rooms.
void GridParser::BuildRooms() {
    std::vector<int> regionsPerSymbol(legend_.size(), 0);
    for (int row = map_.rows - 1; row >= 0; --row) {
        for (int col = 0; col < map_.columns; ++col) {
            const TileCoord tile{col, row};
            const int symbol = SymbolAt(tile);
            if (symbol < 0 || map_.RoomAt(tile) >= 0) continue;
            const auto& entry = legend_[static_cast<size_t>(symbol)];
            // A reference, so numbers skipped below stay skipped: if the legend also has "Hall_2",
            // the second region of "Hall" becomes "Hall_3" and the next "Hall_4".
            int& region = regionsPerSymbol[static_cast<size_t>(symbol)];
            Room room;
            room.name = ++region == 1 ? entry.name : entry.name + "_" + std::to_string(region);
            // "Hall_2" may also be some legend entry's own name; numbering skips past it.
            while (region > 1 && (map_.FindRoom(room.name) || LegendHas(room.name))) {
                room.name = entry.name + "_" + std::to_string(++region);
            }
            room.kind = entry.kind;
            room.symbol = entry.symbol;
            room.source = Pos(2 * (map_.rows - 1 - row) + 1, 2 * col + 1);
            map_.rooms.push_back(std::move(room));
            FloodRoom(tile, static_cast<int>(map_.rooms.size()) - 1);
        }
    }
    // Flood order is not reading order; keep each room's tiles in reading order.
    for (auto& room : map_.rooms) {
        // Higher rows sort first because they are drawn higher. The tile the flood started from,
        // which gives the room its source position, therefore ends up first.
        std::sort(room.tiles.begin(), room.tiles.end(), [](TileCoord a, TileCoord b) {
            return a.row != b.row ? a.row > b.row : a.col < b.col;
        });
    }
}

// Spreads over unmarked edges to tiles of the same symbol; a wall, window or doorway stops it. It
// uses its own stack instead of recursion, so a large room cannot exhaust the call stack.
void GridParser::FloodRoom(TileCoord start, int roomIndex) {
    const int symbol = SymbolAt(start);
    std::vector<TileCoord> pending{start};
    map_.tileRooms[static_cast<size_t>(start.row * map_.columns + start.col)] = roomIndex;
    while (!pending.empty()) {
        const TileCoord tile = pending.back();
        pending.pop_back();
        map_.rooms[static_cast<size_t>(roomIndex)].tiles.push_back(tile);
        const std::pair<TileCoord, const MapEdge*> neighbours[] = {
            {{tile.col - 1, tile.row}, &map_.ColumnEdge(tile.col, tile.row)},
            {{tile.col + 1, tile.row}, &map_.ColumnEdge(tile.col + 1, tile.row)},
            {{tile.col, tile.row - 1}, &map_.RowEdge(tile.col, tile.row)},
            {{tile.col, tile.row + 1}, &map_.RowEdge(tile.col, tile.row + 1)},
        };
        for (const auto& [next, edge] : neighbours) {
            // The symbol test also keeps the flood inside the grid: a neighbour beyond the border
            // has symbol -1, which never equals that of a floor tile, so the index below is valid.
            if (edge->mark != EdgeMark::None || SymbolAt(next) != symbol) continue;
            auto& slot = map_.tileRooms[static_cast<size_t>(next.row * map_.columns + next.col)];
            if (slot >= 0) continue;
            // Claimed when pushed, not when popped, so a tile reached from two sides is queued
            // only once.
            slot = roomIndex;
            pending.push_back(next);
        }
    }
}

// Loops over the map's size, not the text, so edges missing from short or absent lines are checked
// too.
void GridParser::CheckClosure() {
    const int lineCount = 2 * map_.rows + 1;
    const int columnCount = 2 * map_.columns + 1;
    for (int line = 0; line < lineCount; ++line) {
        for (int column = 0; column < columnCount; ++column) {
            const bool tileLine = line % 2 == 1;
            const bool tileColumn = column % 2 == 1;
            if (tileLine == tileColumn) continue;
            if (tileLine) {
                const int row = map_.rows - 1 - line / 2;
                const int col = column / 2;
                CheckEdge(line, column, {col - 1, row}, {col, row}, map_.ColumnEdge(col, row));
            } else {
                const int row = map_.rows - line / 2;
                const int col = column / 2;
                CheckEdge(line, column, {col, row - 1}, {col, row}, map_.RowEdge(col, row));
            }
        }
    }
}

// Only an edge between floor and void has to be closed, by a wall or a window. Two floor tiles may
// meet without any mark, even when they belong to different rooms.
void GridParser::CheckEdge(int line, int column, TileCoord front, TileCoord back,
                           const MapEdge& edge) {
    const int frontRoom = map_.RoomAt(front);
    const int backRoom = map_.RoomAt(back);
    // True when both sides are floor or both are void; a negative frontRoom inside then means void
    // on both.
    if ((frontRoom >= 0) == (backRoom >= 0)) {
        if (frontRoom < 0 && edge.mark == EdgeMark::Doorway) {
            Fail(Pos(line, column), "a doorway with no floor on either side");
        }
        return;
    }
    // Exactly one side is a room here and the other is negative, so the larger index is the room.
    const auto& room = map_.rooms[static_cast<size_t>(std::max(frontRoom, backRoom))];
    if (edge.mark == EdgeMark::None) {
        Fail(Pos(line, column), "unclosed room: '" + room.name +
                                    "' is open to the void here (draw a wall: '|' between "
                                    "columns, '-' between rows)");
    } else if (edge.mark == EdgeMark::Doorway) {
        Fail(Pos(line, column), "a doorway leads out of '" + room.name + "' into the void");
    }
}

// Relies on CheckClosure having passed: each mark then has floor on both sides, so both room
// indices are valid.
void GridParser::BuildDoorways() {
    for (const auto& mark : doorMarks_) {
        Doorway doorway;
        doorway.kind = mark.kind;
        doorway.gate = mark.gate;
        doorway.source = mark.source;
        doorway.axis = mark.columnEdge ? EdgeAxis::AlongZ : EdgeAxis::AlongX;
        doorway.backTile = {mark.col, mark.row};
        doorway.frontTile =
            mark.columnEdge ? TileCoord{mark.col - 1, mark.row} : TileCoord{mark.col, mark.row - 1};
        doorway.frontRoom = map_.RoomAt(doorway.frontTile);
        doorway.backRoom = map_.RoomAt(doorway.backTile);
        // The back tile's minimum corner lies on the wall line, so half a tile along that line
        // reaches the middle of the gap. A column edge runs along z and moves the second
        // component; a row edge moves the first.
        const glm::vec2 corner = map_.TileMin(doorway.backTile);
        const float half = LevelMap::tileSize * 0.5f;
        doorway.centre =
            mark.columnEdge ? corner + glm::vec2(0.0f, half) : corner + glm::vec2(half, 0.0f);
        std::tie(doorway.width, doorway.height) = DoorwaySize(mark.kind);
        // Named before the doorway is added, so the search for a free name meets only earlier
        // doorways.
        doorway.name = DoorwayName(mark, doorway.frontRoom, doorway.backRoom);
        const int index = static_cast<int>(map_.doorways.size());
        auto& edges = mark.columnEdge ? map_.columnEdges : map_.rowEdges;
        const int stride = mark.columnEdge ? map_.columns + 1 : map_.columns;
        // Links the edge to its doorway; the index was taken before the push, so it is the slot
        // the doorway is about to fill.
        edges[static_cast<size_t>(mark.row * stride + mark.col)].doorway = index;
        map_.doorways.push_back(std::move(doorway));
    }
}

// Both room indices must be valid. They can be equal when a room reaches around to both sides of a
// door, and its name is then used once.
std::string GridParser::DoorwayName(const DoorMark& mark, int frontRoom, int backRoom) const {
    const Room& front = map_.rooms[static_cast<size_t>(frontRoom)];
    const Room& back = map_.rooms[static_cast<size_t>(backRoom)];
    std::string base;
    switch (mark.kind) {
        case DoorKind::Gate:
            return "entrance_" + std::to_string(mark.gate);
        case DoorKind::ClassroomDoor:
            // A classroom door is named after the room it closes, not the hall it opens onto.
            base = "Door_" + (front.kind == FloorKind::Hall ? back.name : front.name);
            break;
        case DoorKind::SwingingDoor:
            base = "SwingingDoor_" + front.name + (frontRoom == backRoom ? "" : "_" + back.name);
            break;
        case DoorKind::Open:
            base = "Doorway_" + front.name + (frontRoom == backRoom ? "" : "_" + back.name);
            break;
    }
    std::string name = base;
    // The first holder keeps the plain name and later ones get "_2", "_3" and so on. Gates
    // returned earlier, as their digits are already unique.
    for (int n = 2; map_.FindDoorway(name) != nullptr; ++n) name = base + "_" + std::to_string(n);
    return name;
}

// Errors beyond the limit are dropped, but the list stays non-empty, so the checks in Run still
// stop the parse.
void GridParser::Fail(SourcePos pos, std::string message) {
    if (errors_.size() >= kMaxErrors) return;
    errors_.push_back(MapError{map_.fileName, pos, std::move(message)});
}

}  // namespace game
