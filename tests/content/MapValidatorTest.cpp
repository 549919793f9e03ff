/*
 * Breaks the real school map in one place at a time and expects MapValidator to name the broken
 * promise. Each altered text must still pass MapReader, since the validator works on a finished
 * LevelMap; ValidateText joins the two steps. The tests search all reported problems for a
 * fragment of the expected message, because one change can break several promises at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "MapFixtures.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapValidator.h"

namespace game {
namespace {

using testing::Describe;

// One change to the real school, and the promise it breaks.
struct Breach {
    const char* what;
    // Must match the school's text exactly, spaces between columns included. Realigning the map
    // file means updating this too.
    std::string from;
    // Takes the place of from; an empty string removes it.
    std::string to;
    const char* message;
};

// Reads and validates in one step. A text that cannot be read is recorded as a failure here and
// yields an empty list, so a caller looking for a message fails as well.
std::vector<MapError> ValidateText(const std::string& text) {
    const auto result = MapReader::ReadText(text, "school.map");
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
    // return void.
    EXPECT_TRUE(result.map) << Describe(result.errors);
    return result.map ? MapValidator::Validate(*result.map) : std::vector<MapError>{};
}

TEST(MapValidator, CatchesEachBrokenPromiseOfTheSchool) {
    const std::string school = testing::ReadSchoolText();
    ASSERT_FALSE(school.empty());
    // Where a whole line is removed, from includes its newline, so no blank line stays behind.
    // Some changes keep the count but spoil the set: turning id=6 into id=5 leaves as many
    // notebooks, yet none with 6. Adding phase=finale to the hall's soda leaves item 4 without a
    // pickup, as those of the finale do not count towards it.
    const Breach breaches[] = {
        {"a wander point missing",
         "  wander          WanderPoint_7                 -15      0     65    index=7\n", "",
         "wander point 7 is missing"},
        {"a hall point in a room", "WanderPoint_4                   5      0     30",
         "WanderPoint_4                 -15      0     30", "0-15 stand in halls"},
        {"a room point in a hall", "WanderPoint_28                 35      0    165",
         "WanderPoint_28                 35      0    145", "16-28 stand in rooms"},
        {"paper out of reach", "paper=-19,0,32", "paper=-12,0,32", "out of reach"},
        {"a schoolwork missing", "id=6 paper=-32,0,167", "id=5 paper=-32,0,167",
         "no notebook with schoolWorkID 6"},
        {"notebooks in one reach", "EndlessNotebook_0              62      4     54",
         "EndlessNotebook_0              62      4     44", "one press would use both"},
        {"detention moved", "DetentionSpot                  10      4    160",
         "DetentionSpot                  10      4    145", "fixed by the game"},
        {"an item missing", "  pickup          Pickup_Tape                     5      4    120\n",
         "", "no pickup gives item 6"},
        {"pickups in one reach", "Pickup_Tape                     5      4    120",
         "Pickup_Tape                    15      4    115", "lies within"},
        {"a finale soda in a room", "ZERUR                   25      4     65    phase=finale",
         "ZERUR                   25      4     75    phase=finale", "lies in a hall"},
        {"an item only in the finale", "Pickup_ZERUR                   25      4    115",
         "Pickup_ZERUR                   25      4    115 phase=finale", "no pickup gives item 4"},
        {"a pickup where the quarter lands", "Pickup_Key                     85      4    120",
         "Pickup_Key                     85      4     90", "the quarter may appear at"},
        {"a classroom walled off", "w.|A A Ad.|C", "w.|A A A|.|C",
         "cannot be reached from the player's start"},
        {"the bus too far", "bus             Bus                             5      5    -44",
         "bus             Bus                             5      5    -54", "few seconds"},
        {"a gate on a player", "NearExit_1                    -44.5",
         "NearExit_1                    -48.5", "reaches into the doorway"},
        {"a start trigger alone", "pair=StartTrigger_A", "pair=StartTrigger_C",
         "must pair with StartTrigger_A"},
        {"a gate missing", "+-+3+-+", "+-+-+-+", "entrance gate 3 is not drawn"},
        {"a character missing", "start           Verivuvi", "figure          Verivuvi",
         "should be a start line"},
        {"a shy crafters too close", "meet=75,0,5", "meet=-15,0,5", "would never show there"},
        {"a shy crafters behind a door", "meet=85,0,70", "meet=85,0,25", "out of sight"},
    };
    for (const auto& breach : breaches) {
        SCOPED_TRACE(breach.what);
        // Finds the first match only, so from has to be long enough to be met first at the
        // intended place. A fragment no longer in the map stops the test here, before an unchanged
        // school could be validated.
        const size_t at = school.find(breach.from);
        ASSERT_NE(at, std::string::npos) << breach.from;
        // Each breach starts from a fresh copy, so changes do not add up.
        std::string text = school;
        text.replace(at, breach.from.size(), breach.to);
        const auto problems = ValidateText(text);
        bool found = false;
        for (const auto& problem : problems) {
            found = found || problem.message.find(breach.message) != std::string::npos;
        }
        EXPECT_TRUE(found) << Describe(problems);
    }
}

// Sixteen hall points in one little hall: wherever the player stands, the bully has nowhere
// far enough to appear.
TEST(MapValidator, NeedsFarHallPointsForTheBully) {
    std::string objects = "  start Player 15 4 15\n";
    // The names differ because the reader rejects a name placed twice. Indices 0 to 15 are the
    // ones that must stand in halls, and all sixteen share the point 15, 0, 15, so the distance
    // between any two is 0.
    for (int i = 0; i < 16; ++i) {
        objects += "  wander W" + std::to_string(i) + " 15 0 15 index=" + std::to_string(i) + "\n";
    }
    const std::string text = testing::WithLine(testing::kSmallMap, 17, objects);
    const auto problems = ValidateText(text);
    // The small map lacks much of what a school needs and gives other problems too, so only the
    // bully's message is looked for.
    bool found = false;
    for (const auto& problem : problems) {
        found = found || problem.message.find("the bully needs 3") != std::string::npos;
    }
    EXPECT_TRUE(found) << Describe(problems);
}

}  // namespace
}  // namespace game
