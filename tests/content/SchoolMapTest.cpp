/*
 * Checks the shipped school map against the validator, the fixed places in the rules and the
 * numbers the game counts on. The fixture reads the file anew for each test, and the tests then
 * query the LevelMap alone, without building a scene. Positions in the rules are world points,
 * whose x and z become the map's x and y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/levels/CharacterNames.h"
#include "content/levels/FixedPlaces.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapValidator.h"
#include "game/rules/GameRules.h"
#include "tests/content/MapFixtures.h"

namespace game {
namespace {

// Reads the copy the build puts beside the game, so the copy step is covered too.
class SchoolMap : public ::testing::Test {
protected:
    void SetUp() override {
        result_ = MapReader::ReadFile(std::string(CHALKDUST_LEVELS_DIR) + "/school.map");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Map() is not reached
        // without a map.
        ASSERT_TRUE(result_.map.has_value()) << testing::Describe(result_.errors);
    }
    const LevelMap& Map() const { return *result_.map; }

    MapReadResult result_;
};

TEST_F(SchoolMap, LoadsAndKeepsEveryPromise) {
    const auto problems = MapValidator::Validate(Map());
    EXPECT_TRUE(problems.empty()) << testing::Describe(problems);
}

// The room whose floor lies under a world point, whatever its height, or null where there is none.
// The pointer refers into map.rooms and lasts only as long as the map.
const Room* RoomUnder(const LevelMap& map, glm::vec3 p) {
    const int room = map.RoomAtPoint({p.x, p.z});
    return room < 0 ? nullptr : &map.rooms[static_cast<size_t>(room)];
}

TEST_F(SchoolMap, FixedPlacesLieInTheirRooms) {
    const LevelMap& map = Map();
    for (const glm::vec3 p : {rules::detentionSpot, rules::principalWarp}) {
        const Room* room = RoomUnder(map, p);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->name, "PrincipalsOffice");
        EXPECT_EQ(room->kind, FloorKind::Office);
    }
    const Doorway* officeDoor = map.FindDoorway("Door_PrincipalsOffice");
    ASSERT_NE(officeDoor, nullptr);
    EXPECT_EQ(officeDoor->kind, DoorKind::ClassroomDoor);

    const Room* outside = RoomUnder(map, rules::endingSpot);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->kind, FloorKind::Outside);
    const Doorway* exit = map.FindDoorway("entrance_0");
    ASSERT_NE(exit, nullptr);
    // The doorway's centre is a point on the map, so its y is compared with a world z.
    EXPECT_LT(rules::endingSpot.z, exit->centre.y);  // beyond the main exit, towards -z
    const PlacedObject* bus = map.FindObject("Bus");
    ASSERT_NE(bus, nullptr);
    // The bus stands further out still, so the order towards -z is exit, ending spot, bus.
    EXPECT_LT(bus->position.z, rules::endingSpot.z);

    for (const glm::vec3 p : {rules::crafterPlayerDrop, rules::crafterTeacherDrop}) {
        const Room* room = RoomUnder(map, p);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->kind, FloorKind::Hall);
    }
}

TEST_F(SchoolMap, HoldsWhatTheGameCounts) {
    const LevelMap& map = Map();
    auto count = [&](ObjectKind kind) {
        return std::count_if(map.objects.begin(), map.objects.end(),
                             [&](const PlacedObject& o) { return o.kind == kind; });
    };
    EXPECT_EQ(count(ObjectKind::Wander), 29);
    EXPECT_EQ(count(ObjectKind::Notebook), 7);
    // A lower bound, unlike the exact counts around it: the map may hold more of these.
    EXPECT_GE(count(ObjectKind::EndlessNotebook), 6);
    EXPECT_EQ(std::count_if(map.doorways.begin(), map.doorways.end(),
                            [](const Doorway& d) { return d.kind == DoorKind::Gate; }),
              4);
    // Looks for the name alone; the kind of line that places the character is not checked here.
    for (const auto name : characterNames::all) EXPECT_NE(map.FindObject(name), nullptr) << name;
}

}  // namespace
}  // namespace game
