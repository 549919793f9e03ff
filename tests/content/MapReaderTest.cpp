/*
 * Feeds map texts to MapReader and checks the LevelMap or the errors that come back. Apart from
 * random bytes and a missing file, the cases start from kSmallMap, whole or with a line swapped
 * through WithLine, so a result can be traced to that change. Each test looks at result.map first,
 * because the map's fields can be read only when it is set. The grid is drawn with the highest z
 * at the top and 10 units to a tile, which is where the expected coordinates come from.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "MapFixtures.h"
#include "content/levels/MapReader.h"

namespace game {
namespace {

using testing::Describe;
using testing::kSmallMap;
using testing::WithLine;

// Reads the text under the name test.map, which the error tests expect to find again in
// MapError::file.
MapReadResult Read(const std::string& text) {
    return MapReader::ReadText(text, "test.map");
}

TEST(MapReader, ReadsTheSmallMap) {
    const auto result = Read(kSmallMap);
    ASSERT_TRUE(result.map) << Describe(result.errors);
    const LevelMap& map = *result.map;
    EXPECT_EQ(map.columns, 3);
    EXPECT_EQ(map.rows, 3);
    ASSERT_EQ(map.rooms.size(), 3u);
    // Rooms come in reading order; the hall's bend joins it into one room.
    EXPECT_EQ(map.rooms[0].name, "Room");
    EXPECT_EQ(map.rooms[1].name, "Hall");
    EXPECT_EQ(map.rooms[1].tiles.size(), 4u);
    EXPECT_EQ(map.rooms[2].kind, FloorKind::Outside);
    // The point's y is world z. With tiles of 10 units, x 25 falls in the third column and y 25 in
    // the top row. The third column ends at 30, so x 35 is off the map and gives -1.
    EXPECT_EQ(map.RoomAtPoint({25.0f, 25.0f}), 1);
    EXPECT_EQ(map.RoomAtPoint({5.0f, 25.0f}), 0);
    EXPECT_EQ(map.RoomAtPoint({35.0f, 5.0f}), -1);

    ASSERT_EQ(map.doorways.size(), 2u);
    const Doorway* door = map.FindDoorway("Door_Room");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->kind, DoorKind::ClassroomDoor);
    EXPECT_EQ(door->axis, EdgeAxis::AlongX);
    // The door is drawn on the edge below the top row, in the middle column. That column runs from
    // x 10 to 20, so the centre is 15, and the edge lies at 20, where the top row (20 to 30)
    // begins.
    EXPECT_FLOAT_EQ(door->centre.x, 15.0f);
    EXPECT_FLOAT_EQ(door->centre.y, 20.0f);
    EXPECT_EQ(door->frontRoom, 1);  // the hall is south of the door
    EXPECT_EQ(door->backRoom, 0);
    const Doorway* gate = map.FindDoorway("entrance_0");
    ASSERT_NE(gate, nullptr);
    // The digit drawn on the edge gives both the gate's index and the number in its name.
    EXPECT_EQ(gate->gate, 0);
    EXPECT_FLOAT_EQ(gate->centre.y, 10.0f);
}

TEST(MapReader, ReadsObjectLines) {
    // The five object lines take the place of one line of the small map. Objects keep the order of
    // the text, so the checks below can go by index.
    const std::string text =
        WithLine(kSmallMap, 17,
                 "  start \"Dar o Dodav\" 15 -20 15 yaw=90   # a comment\n"
                 "  notebook Notebook_Pi 5 4 25 id=3 paper=5,0,21.5\n"
                 "  crafterZone Zone 25 5 15 size=10,10,10 meet=25,0,25 flee=5,0,15\n"
                 // Pickups of one item share its name; the finale shows the second.
                 "  pickup Pickup_ZERUR 5 4 15\n"
                 "  pickup Pickup_ZERUR 25 4 15 phase=finale");
    const auto result = Read(text);
    ASSERT_TRUE(result.map) << Describe(result.errors);
    const auto& objects = result.map->objects;
    ASSERT_EQ(objects.size(), 5u);
    // Both pickups have the same name, so only their order tells the ordinary one from the
    // finale's.
    EXPECT_FALSE(objects[3].finale);
    EXPECT_TRUE(objects[4].finale);
    EXPECT_EQ(objects[0].name, "Dar o Dodav");
    EXPECT_EQ(objects[0].kind, ObjectKind::Start);
    EXPECT_FLOAT_EQ(objects[0].position.y, -20.0f);
    EXPECT_FLOAT_EQ(objects[0].yaw, 90.0f);
    // The notebook's id=3 is read into the index field.
    EXPECT_EQ(objects[1].index, 3);
    ASSERT_TRUE(objects[1].paper);
    EXPECT_FLOAT_EQ(objects[1].paper->z, 21.5f);
    // The notebook is the second of the inserted lines, so its source is one line below the line
    // that was replaced.
    EXPECT_EQ(objects[1].source.line, 18);
    ASSERT_TRUE(objects[2].size && objects[2].meet && objects[2].flee);
    EXPECT_FLOAT_EQ(objects[2].flee->x, 5.0f);
}

TEST(MapReader, ImpliesWallsBetweenRoomsAndGroupsRegionsByWalls) {
    // Two classrooms of one symbol split by a drawn wall are two rooms; the east one is
    // walled off from the hall by the change of symbol alone.
    const std::string text = WithLine(kSmallMap, 9, "|A|A .|");
    const auto result = Read(text);
    ASSERT_TRUE(result.map) << Describe(result.errors);
    // Both classrooms use the symbol of "Room", so the second one gets the suffix _2. Its distance
    // from the first element of rooms is the index that RoomAtPoint must return.
    ASSERT_NE(result.map->FindRoom("Room_2"), nullptr);
    EXPECT_EQ(result.map->RoomAtPoint({15.0f, 25.0f}),
              result.map->FindRoom("Room_2") - &result.map->rooms[0]);
}

// Draws the same edge with a different mark each time and expects the kind and the generated name
// to follow. A window is checked apart, since it is looked up as an edge and not as a doorway.
TEST(MapReader, ReadsEveryEdgeMark) {
    struct Mark {
        char symbol;
        DoorKind kind;
        const char* name;
    };
    // The classroom door is named after the classroom alone, the swinging door and the open
    // doorway after both rooms, and the gate after its digit. The gate is 2 here because the small
    // map already has gate 0, and a gate drawn twice is an error.
    const Mark marks[] = {
        {'d', DoorKind::ClassroomDoor, "Door_Room"},
        {'s', DoorKind::SwingingDoor, "SwingingDoor_Hall_Room"},
        {'o', DoorKind::Open, "Doorway_Hall_Room"},
        {'2', DoorKind::Gate, "entrance_2"},
    };
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.name);
        // The fourth character of the line is the edge between the classroom and the hall tile
        // below it, as tiles and their edges alternate across the text.
        const auto result = Read(WithLine(kSmallMap, 10, std::string("+-+") + mark.symbol + "+ +"));
        ASSERT_TRUE(result.map) << Describe(result.errors);
        const Doorway* doorway = result.map->FindDoorway(mark.name);
        ASSERT_NE(doorway, nullptr);
        EXPECT_EQ(doorway->kind, mark.kind);
    }
    const auto windowed = Read(WithLine(kSmallMap, 9, "w A A|.|"));
    EXPECT_FALSE(windowed.map);  // shifted one column, the room's symbols land on edges
    const auto result = Read(WithLine(kSmallMap, 9, "wA A|.|"));
    ASSERT_TRUE(result.map) << Describe(result.errors);
    // Rows count from the lowest z upwards, so the top drawn row of three is row 2. Column edge 0
    // is the map's west side.
    EXPECT_EQ(result.map->ColumnEdge(0, 2).mark, EdgeMark::Window);
}

// One faulty map and where its first error must be. Line and column count from 1, and message is a
// fragment that the error's text must contain, so the rest of the wording may change freely.
struct BrokenMap {
    const char* what;
    std::string text;
    int line;
    int column;
    const char* message;
};

// Builds the faulty maps, each from a fresh copy of the small map with one line replaced. A
// replacement holding two object lines puts the second one a line lower, which is why the
// duplicate names are expected there.
std::vector<BrokenMap> BrokenMaps() {
    const std::string map = kSmallMap;
    // Positions follow the cause. An unknown key is reported at the key, a bad value just after
    // the '=', an open quote at the quote, and an unclosed block at the line that opened it. A row
    // cut short is reported where the lacking edge belongs: "|. . ." has six characters, so column
    // 7. The wall cases use the wall at z 20: a spot at 19.6 is 0.4 from it, and a character at
    // 18.8 is 1.2 away, under the 1.5 required.
    return {
        {"unknown tile", WithLine(map, 11, "|. X .|"), 11, 4, "unknown symbol 'X'"},
        {"unknown edge", WithLine(map, 10, "+-+d+?+"), 10, 6, "unknown symbol '?' on a tile edge"},
        {"unknown corner", WithLine(map, 8, "+-*-+-+"), 8, 3, "at a corner"},
        {"wall across the grain", WithLine(map, 9, "|A A-.|"), 9, 5, "'-' between two columns"},
        {"tab", WithLine(map, 11, "|.\t. .|"), 11, 3, "a tab in the grid"},
        {"open to the east", WithLine(map, 11, "|. . ."), 11, 7, "unclosed room: 'Hall'"},
        {"open to the south", WithLine(map, 14, "+-+ +-+"), 14, 4, "unclosed room: 'Yard'"},
        {"door into the void", WithLine(map, 9, "|A A|.d"), 9, 7, "into the void"},
        {"gate twice", WithLine(map, 10, "+-+0+ +"), 12, 4, "entrance gate 0 is drawn twice"},
        {"symbol twice", WithLine(map, 5, "  A outside Yard"), 5, 3, "symbol 'A' is defined twice"},
        {"unknown floor", WithLine(map, 4, "  A kitchen Room"), 4, 5, "unknown floor kind"},
        {"no origin", WithLine(map, 1, ""), 1, 1, "needs an 'origin"},
        {"unknown section", WithLine(map, 1, "colour blue"), 1, 1, "unknown line 'colour'"},
        {"block never closed", WithLine(map, 18, ""), 16, 1, "never closed with 'end'"},
        {"placed twice", WithLine(map, 17, "  start Player 15 4 15\n  start Player 25 4 15"), 18, 3,
         "'Player' is placed twice"},
        {"outside the floor", WithLine(map, 17, "  spot Far 55 4 15"), 17, 3,
         "outside every floor tile"},
        {"in a wall", WithLine(map, 17, "  spot Close 5 4 19.6"), 17, 3, "inside a wall"},
        {"a character against a wall", WithLine(map, 17, "  start Player 5 4 18.8"), 17, 3,
         "closer than 1.5"},
        {"paper in a wall", WithLine(map, 17, "  notebook N 5 4 25 id=0 paper=5,0,20.2"), 17, 3,
         "its paper point"},
        {"bad coordinate", WithLine(map, 17, "  start Player 15 four 15"), 17, 19,
         "'four' is not a coordinate"},
        {"too few words", WithLine(map, 17, "  start Player 15 4"), 17, 19, "kind name x y z"},
        {"unknown kind", WithLine(map, 17, "  statue Player 15 4 15"), 17, 3,
         "unknown object kind 'statue'"},
        {"unknown key", WithLine(map, 17, "  start Player 15 4 15 colour=red"), 17, 24,
         "takes no 'colour'"},
        {"missing key", WithLine(map, 17, "  wander W 15 0 15"), 17, 3, "needs index="},
        {"bad vector", WithLine(map, 17, "  notebook N 15 4 15 id=0 paper=1,2"), 17, 33,
         "paper must be x,y,z"},
        {"open quote", WithLine(map, 17, "  start \"Player 15 4 15"), 17, 9, "never closed"},
        {"unknown phase", WithLine(map, 17, "  pickup Pickup_Key 15 4 15 phase=dusk"), 17, 35,
         "phase must be 'finale'"},
        {"a phase on a spot", WithLine(map, 17, "  spot Mark 15 4 15 phase=finale"), 17, 21,
         "takes no 'phase'"},
        {"a spot named as a pickup",
         WithLine(map, 17, "  pickup Pickup_Key 15 4 15\n  spot Pickup_Key 5 4 15"), 18, 3,
         "'Pickup_Key' is placed twice"},
    };
}

TEST(MapReader, RejectsBrokenMapsWithLineAndColumn) {
    for (const auto& broken : BrokenMaps()) {
        SCOPED_TRACE(broken.what);
        const auto result = Read(broken.text);
        ASSERT_FALSE(result.map);
        ASSERT_FALSE(result.errors.empty());
        // Only the first error is compared, so a fault may cause further ones as long as its own
        // cause comes first.
        const MapError& first = result.errors.front();
        EXPECT_EQ(first.file, "test.map");
        EXPECT_EQ(first.pos.line, broken.line) << first.Format();
        EXPECT_EQ(first.pos.column, broken.column) << first.Format();
        EXPECT_NE(first.message.find(broken.message), std::string::npos) << first.Format();
    }
}

TEST(MapReader, ReportsAMissingFile) {
    const auto result = MapReader::ReadFile("/nonexistent/school.map");
    ASSERT_FALSE(result.map);
    // A file that cannot be opened gives this one error and nothing from parsing.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].message.find("cannot open"), std::string::npos);
}

// Random bytes, and the small map with random characters changed, must give a map or errors
// with a place in the file: never a crash, never a silent failure.
TEST(MapReader, SurvivesGarbage) {
    // The fixed seed repeats the same sequence on each run with the same standard library, so the
    // round number in a failure is enough to find its text again.
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = " .|-+AdsowX0123,\n\"=#";
    const std::string base = kSmallMap;
    // Even rounds read up to 600 random bytes, possibly none at all; odd rounds change one to six
    // characters of the small map, which gets past the first lines and into the grid and object
    // code.
    for (int round = 0; round < 400; ++round) {
        std::string text;
        if (round % 2 == 0) {
            const int length = std::uniform_int_distribution<int>(0, 600)(random);
            for (int i = 0; i < length; ++i) text += static_cast<char>(byte(random));
        } else {
            text = base;
            const int changes = std::uniform_int_distribution<int>(1, 6)(random);
            for (int i = 0; i < changes; ++i) {
                // The distribution includes both ends, hence size() - 1. The same place may be
                // drawn twice, so fewer characters than changes can differ.
                const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(random);
                text[at] =
                    alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
            }
        }
        const auto result = Read(text);
        // A changed character may still leave a valid map, so success is accepted; only a failure
        // has to explain itself.
        if (!result.map) {
            ASSERT_FALSE(result.errors.empty()) << "round " << round;
            EXPECT_GE(result.errors.front().pos.line, 1) << result.errors.front().Format();
        }
    }
}

}  // namespace
}  // namespace game
