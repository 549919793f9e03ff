/*
 * Turns a map's tile grid into wall segments, floor rectangles and doorway boxes in world space,
 * then answers distance and line queries against them. Build runs three passes that read only the
 * map, so none needs another's output. Walls come from walking each grid line and merging equal
 * neighbours; floors come from a greedy cover of same-room tiles. Wall queries skip pieces whose
 * bottom lies above zero, so a lintel blocks nothing, while doorway queries look only at the
 * boxes.
 */
#include "content/levels/LevelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "content/Tuning.h"

namespace game {

namespace {

// A wall piece on one edge, measured along its line (x for lines along x, z for lines along z).
struct Piece {
    float start = 0.0f;
    float end = 0.0f;
    WallKind kind = WallKind::Plain;
    // -1 stands for void or beyond the grid. Front is the tile with the lower column or row, back
    // the one with the higher.
    int frontRoom = -1;
    int backRoom = -1;
};

// A piece may extend the run only if kind and both rooms match and it begins where the run ends;
// `along` is the run's end coordinate. The tolerance absorbs float rounding between one edge's end
// and the next edge's start.
bool SameWall(const WallSegment& run, const Piece& piece, float along) {
    return run.kind == piece.kind && run.frontRoom == piece.frontRoom &&
           run.backRoom == piece.backRoom && std::fabs(along - piece.start) < 1e-4f;
}

// Projects p onto the line and clamps to the segment, so a point past an end measures to that end.
// With a=(0,0), b=(10,0), p=(13,4), t is 1.3 clamped to 1, d is (3,4) and the result 5.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = 0.0f;
    // A segment of no length keeps t at 0 and measures to a, which avoids dividing by zero.
    if (lengthSquared > 0.0f) {
        t = std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / lengthSquared, 0.0f, 1.0f);
    }
    const glm::vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Solves p + t*r = q + u*s and accepts t and u from 0 to 1, ends included, so touching counts as
// crossing. From (0,5) to (10,5) against (5,0) to (5,10) the denominator is 100 and t and u are
// both 0.5.
bool SegmentsCross(glm::vec2 p, glm::vec2 p2, glm::vec2 q, glm::vec2 q2) {
    const glm::vec2 r = p2 - p;
    const glm::vec2 s = q2 - q;
    const float denominator = Cross(r, s);
    if (std::fabs(denominator) < 1e-9f) return false;  // parallel: walls are never crossed along
    const float t = Cross(q - p, s) / denominator;
    const float u = Cross(q - p, r) / denominator;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

}  // namespace

LevelGeometry LevelGeometry::Build(const LevelMap& map) {
    LevelGeometry geometry;
    geometry.BuildWalls(map);
    geometry.BuildFloors(map);
    geometry.BuildDoorwayBoxes(map);
    return geometry;
}

void LevelGeometry::BuildWalls(const LevelMap& map) {
    // `<=` because n columns have n + 1 lines, counting both borders.
    for (int col = 0; col <= map.columns; ++col) BuildLine(map, true, col);
    for (int row = 0; row <= map.rows; ++row) BuildLine(map, false, row);
}

// Walks one grid line edge by edge, cuts the doorway gaps out and merges what is left into as
// few segments as the rooms on either side allow.
void LevelGeometry::BuildLine(const LevelMap& map, bool columnLine, int index) {
    const float tile = LevelMap::tileSize;
    const float wallTop = tuning::level::wallHeight;
    // A column line runs along z and so has one edge per row; a row line has one per column.
    const int count = columnLine ? map.rows : map.columns;
    const float lineBase = columnLine ? map.origin.y : map.origin.x;
    const float linePos = (columnLine ? map.origin.x : map.origin.y) + tile * index;
    const EdgeAxis axis = columnLine ? EdgeAxis::AlongZ : EdgeAxis::AlongX;
    auto toWorld = [&](float along) {
        return columnLine ? glm::vec2(linePos, along) : glm::vec2(along, linePos);
    };
    // The wall still growing. It reaches `walls` only through flush, so it can be lengthened until
    // something different follows.
    std::optional<WallSegment> run;
    auto flush = [&] {
        if (run) walls.push_back(*run);
        run.reset();
    };
    auto add = [&](const Piece& piece) {
        // Drops empty pieces, such as those beside a doorway as wide as its tile.
        if (piece.end - piece.start < 1e-4f) return;
        if (run && SameWall(*run, piece, columnLine ? run->b.y : run->b.x)) {
            run->b = toWorld(piece.end);
            return;
        }
        flush();
        run = WallSegment{toWorld(piece.start), toWorld(piece.end), 0.0f, wallTop, piece.kind, axis,
                          piece.frontRoom,      piece.backRoom,     -1};
    };
    for (int i = 0; i < count; ++i) {
        // On a border line one of these two tiles lies outside the grid, and RoomAt answers -1 for
        // it.
        const TileCoord back = columnLine ? TileCoord{index, i} : TileCoord{i, index};
        const TileCoord front = columnLine ? TileCoord{index - 1, i} : TileCoord{i, index - 1};
        const MapEdge& edge = columnLine ? map.ColumnEdge(index, i) : map.RowEdge(i, index);
        const int frontRoom = map.RoomAt(front);
        const int backRoom = map.RoomAt(back);
        const float start = lineBase + tile * i;
        const float end = start + tile;
        const bool floorBeside = frontRoom >= 0 || backRoom >= 0;
        // An undrawn edge between different rooms still becomes a wall: rooms 2 and 3 give a plain
        // one, 2 and 2 give open floor. An edge with no floor on either side yields nothing,
        // whatever its mark.
        const bool implied = edge.mark == EdgeMark::None && frontRoom != backRoom;
        if (!floorBeside || (edge.mark == EdgeMark::None && !implied)) {
            flush();
            continue;
        }
        const WallKind kind = edge.mark == EdgeMark::Window ? WallKind::Window : WallKind::Plain;
        if (edge.mark != EdgeMark::Doorway) {
            add({start, end, kind, frontRoom, backRoom});
            continue;
        }
        // A Doorway mark must carry a valid index into map.doorways.
        const Doorway& doorway = map.doorways[static_cast<size_t>(edge.doorway)];
        const float middle = start + tile * 0.5f;
        // The cap keeps the gap within its own edge. For an edge from 20 to 30 and a width of 4,
        // the side pieces are 20 to 23 and 27 to 30.
        const float half = std::min(doorway.width, tile) * 0.5f;
        add({start, middle - half, kind, frontRoom, backRoom});
        flush();
        // The lintel fills the wall above the gap and goes straight to `walls`, since a run starts
        // at the floor. A doorway as high as the wall gets none.
        if (doorway.height < wallTop) {
            walls.push_back(WallSegment{toWorld(middle - half), toWorld(middle + half),
                                        doorway.height, wallTop, kind, axis, frontRoom, backRoom,
                                        edge.doorway});
        }
        add({middle + half, end, kind, frontRoom, backRoom});
    }
    // A wall that reaches the end of the line is still pending here and would be lost without
    // this.
    flush();
}

// Takes the first uncovered tile in row order, widens it along the row, then adds rows while they
// fit. Each floor tile ends up in exactly one rectangle. A room of three tiles with two in the
// next row gives a 3x1 and a 2x1.
void LevelGeometry::BuildFloors(const LevelMap& map) {
    std::vector<bool> used(map.tileRooms.size(), false);
    auto free = [&](int col, int row, int room) {
        return map.RoomAt({col, row}) == room &&
               !used[static_cast<size_t>(row * map.columns + col)];
    };
    for (int row = 0; row < map.rows; ++row) {
        for (int col = 0; col < map.columns; ++col) {
            const int room = map.RoomAt({col, row});
            if (room < 0 || !free(col, row, room)) continue;
            int width = 1;
            while (col + width < map.columns && free(col + width, row, room)) ++width;
            int height = 1;
            for (;; ++height) {
                if (row + height >= map.rows) break;
                bool full = true;
                // The next row must be free across the whole width, or the rectangle stops
                // growing.
                for (int c = col; c < col + width && full; ++c) full = free(c, row + height, room);
                if (!full) break;
            }
            for (int r = row; r < row + height; ++r) {
                for (int c = col; c < col + width; ++c) {
                    used[static_cast<size_t>(r * map.columns + c)] = true;
                }
            }
            const glm::vec2 min = map.TileMin({col, row});
            floors.push_back(
                FloorRect{room, min,
                          min + glm::vec2(static_cast<float>(width), static_cast<float>(height)) *
                                    LevelMap::tileSize});
        }
    }
}

void LevelGeometry::BuildDoorwayBoxes(const LevelMap& map) {
    const float depth = tuning::level::doorwayBoxDepth * 0.5f;
    for (size_t i = 0; i < map.doorways.size(); ++i) {
        const Doorway& doorway = map.doorways[i];
        const float half = doorway.width * 0.5f;
        // Half the width runs along the doorway's axis and half the depth sticks out on either
        // side of the wall line.
        const glm::vec2 extent =
            doorway.axis == EdgeAxis::AlongX ? glm::vec2(half, depth) : glm::vec2(depth, half);
        doorwayBoxes.push_back(
            DoorwayBox{static_cast<int>(i),
                       {doorway.centre.x - extent.x, 0.0f, doorway.centre.y - extent.y},
                       {doorway.centre.x + extent.x, doorway.height, doorway.centre.y + extent.y}});
    }
}

float LevelGeometry::DistanceToWall(glm::vec2 worldXZ) const {
    float best = std::numeric_limits<float>::max();
    for (const auto& wall : walls) {
        if (wall.bottom > 0.0f) continue;
        best = std::min(best, SegmentDistance(worldXZ, wall.a, wall.b));
    }
    return best;
}

bool LevelGeometry::ClearLine(glm::vec2 from, glm::vec2 to) const {
    for (const auto& wall : walls) {
        if (wall.bottom > 0.0f) continue;
        if (SegmentsCross(from, to, wall.a, wall.b)) return false;
    }
    return true;
}

// Reduces each box to a centre line in plan and tests against that, so the box's depth and height
// play no part.
bool LevelGeometry::CrossesDoorway(glm::vec2 from, glm::vec2 to) const {
    for (const auto& box : doorwayBoxes) {
        const glm::vec2 min(box.min.x, box.min.z);
        const glm::vec2 max(box.max.x, box.max.z);
        const glm::vec2 centre = (min + max) * 0.5f;
        // The gap lies along the box's long side, through its middle.
        const bool alongX = max.x - min.x >= max.y - min.y;
        const glm::vec2 a = alongX ? glm::vec2(min.x, centre.y) : glm::vec2(centre.x, min.y);
        const glm::vec2 b = alongX ? glm::vec2(max.x, centre.y) : glm::vec2(centre.x, max.y);
        if (SegmentsCross(from, to, a, b)) return true;
    }
    return false;
}

}  // namespace game
