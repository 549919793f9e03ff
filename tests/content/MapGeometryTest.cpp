#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "MapFixtures.h"
#include "content/Tuning.h"
#include "content/levels/LevelGeometry.h"
#include "content/levels/MapReader.h"
#include "content/levels/WalkGrid.h"

namespace game {
namespace {

using testing::Describe;

LevelMap ReadOrFail(const std::string& text) {
    auto result = MapReader::ReadText(text, "test.map");
    EXPECT_TRUE(result.map) << Describe(result.errors);
    return result.map ? std::move(*result.map) : LevelMap{};
}

LevelMap SchoolOrFail() {
    auto result = MapReader::ReadFile(testing::SchoolMapPath());
    EXPECT_TRUE(result.map) << Describe(result.errors);
    return result.map ? std::move(*result.map) : LevelMap{};
}

using Interval = std::pair<float, float>;

// Full-height wall cover along the line of `doorway`, within its tile edge, in the coordinate
// that runs along the line.
std::vector<Interval> CoverOnEdge(const LevelGeometry& geometry, const Doorway& doorway) {
    const bool alongX = doorway.axis == EdgeAxis::AlongX;
    const float line = alongX ? doorway.centre.y : doorway.centre.x;
    const float middle = alongX ? doorway.centre.x : doorway.centre.y;
    const float half = LevelMap::tileSize * 0.5f;
    std::vector<Interval> cover;
    for (const auto& wall : geometry.walls) {
        if (wall.axis != doorway.axis || wall.bottom > 0.0f) continue;
        const float wallLine = alongX ? wall.a.y : wall.a.x;
        if (std::fabs(wallLine - line) > 1e-4f) continue;
        const float from = std::max(alongX ? wall.a.x : wall.a.y, middle - half);
        const float to = std::min(alongX ? wall.b.x : wall.b.y, middle + half);
        if (to > from) cover.emplace_back(from, to);
    }
    std::sort(cover.begin(), cover.end());
    return cover;
}

const WallSegment* LintelOver(const LevelGeometry& geometry, int doorway) {
    for (const auto& wall : geometry.walls) {
        if (wall.doorway == doorway) return &wall;
    }
    return nullptr;
}

// On the real school, every doorway's edge is walled except exactly its gap, and a lintel
// closes the wall above a door lower than the ceiling.
TEST(LevelGeometry, WallsHaveGapsExactlyAtDoorways) {
    const LevelMap map = SchoolOrFail();
    const LevelGeometry geometry = LevelGeometry::Build(map);
    ASSERT_FALSE(map.doorways.empty());
    for (size_t i = 0; i < map.doorways.size(); ++i) {
        const Doorway& doorway = map.doorways[i];
        SCOPED_TRACE(doorway.name);
        const bool alongX = doorway.axis == EdgeAxis::AlongX;
        const float middle = alongX ? doorway.centre.x : doorway.centre.y;
        const float half = LevelMap::tileSize * 0.5f;
        const float gap = doorway.width * 0.5f;
        std::vector<Interval> expected;
        if (gap < half) expected = {{middle - half, middle - gap}, {middle + gap, middle + half}};
        const auto cover = CoverOnEdge(geometry, doorway);
        ASSERT_EQ(cover.size(), expected.size());
        for (size_t k = 0; k < cover.size(); ++k) {
            EXPECT_NEAR(cover[k].first, expected[k].first, 1e-4f);
            EXPECT_NEAR(cover[k].second, expected[k].second, 1e-4f);
        }
        const WallSegment* lintel = LintelOver(geometry, static_cast<int>(i));
        if (doorway.height < tuning::level::wallHeight) {
            ASSERT_NE(lintel, nullptr);
            EXPECT_FLOAT_EQ(lintel->bottom, doorway.height);
            EXPECT_FLOAT_EQ(lintel->top, tuning::level::wallHeight);
        } else {
            EXPECT_EQ(lintel, nullptr);
        }
    }
}

TEST(LevelGeometry, MergesWallsAndKeepsRoomsOpenInside) {
    const LevelMap map = ReadOrFail(testing::kSmallMap);
    const LevelGeometry geometry = LevelGeometry::Build(map);
    // The whole west side, x = 0 from z 0 to 30, is one drawn wall per room beside it.
    int westPieces = 0;
    for (const auto& wall : geometry.walls) {
        if (wall.axis == EdgeAxis::AlongZ && wall.a.x == 0.0f) ++westPieces;
    }
    EXPECT_EQ(westPieces, 3);
    // Inside the hall's bend nothing stands, and a walker crosses it freely.
    EXPECT_TRUE(geometry.ClearLine({14.0f, 14.0f}, {26.0f, 23.0f}));
    EXPECT_FALSE(geometry.ClearLine({15.0f, 15.0f}, {5.0f, 25.0f}));  // through the room's wall
    EXPECT_TRUE(geometry.ClearLine({15.0f, 15.0f}, {15.0f, 25.0f}));  // through the door
    EXPECT_NEAR(geometry.DistanceToWall({25.0f, 15.0f}), 5.0f, 1e-4f);
}

TEST(LevelGeometry, FloorRectanglesTileEachRoomOnce) {
    const LevelMap map = SchoolOrFail();
    const LevelGeometry geometry = LevelGeometry::Build(map);
    size_t tiles = 0;
    for (const auto& room : map.rooms) tiles += room.tiles.size();
    float area = 0.0f;
    for (const auto& rect : geometry.floors) {
        area += (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y);
        // Every tile of the rectangle belongs to its room.
        for (float z = rect.min.y + 5.0f; z < rect.max.y; z += 10.0f) {
            for (float x = rect.min.x + 5.0f; x < rect.max.x; x += 10.0f) {
                EXPECT_EQ(map.RoomAtPoint({x, z}), rect.room);
            }
        }
    }
    EXPECT_FLOAT_EQ(area, static_cast<float>(tiles) * 100.0f);  // no overlaps, no holes
    EXPECT_LT(geometry.floors.size() * 4, tiles);               // merged, few triangles
}

TEST(LevelGeometry, DoorwayBoxesStraddleTheirDoorways) {
    const LevelMap map = ReadOrFail(testing::kSmallMap);
    const LevelGeometry geometry = LevelGeometry::Build(map);
    ASSERT_EQ(geometry.doorwayBoxes.size(), map.doorways.size());
    const auto& door = map.doorways[0];
    const auto& box = geometry.doorwayBoxes[0];
    EXPECT_FLOAT_EQ(box.max.x - box.min.x, door.width);
    EXPECT_FLOAT_EQ(box.max.z - box.min.z, tuning::level::doorwayBoxDepth);
    EXPECT_FLOAT_EQ((box.min.z + box.max.z) * 0.5f, door.centre.y);
    EXPECT_FLOAT_EQ(box.max.y, door.height);
}

TEST(WalkGrid, DoorsConnectAndWallsSeparate) {
    const LevelMap open = ReadOrFail(testing::kSmallMap);
    const auto reach = WalkGrid(open).ReachableFrom({0, 1});
    EXPECT_TRUE(reach[2 * 3 + 0]);  // the room, through its door
    EXPECT_TRUE(reach[0 * 3 + 2]);  // the yard, through the gate
    const LevelMap closed = ReadOrFail(testing::WithLine(testing::kSmallMap, 10, "+-+-+ +"));
    const auto walled = WalkGrid(closed).ReachableFrom({0, 1});
    EXPECT_FALSE(walled[2 * 3 + 0]);
    EXPECT_TRUE(walled[2 * 3 + 2]);  // the hall's bend stays open
}

}  // namespace
}  // namespace game
