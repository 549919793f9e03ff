#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/FixedPlaces.h"
#include "content/levels/LevelGeometry.h"
#include "content/levels/MapReader.h"
#include "content/levels/MapValidator.h"
#include "content/levels/WalkGrid.h"

namespace game {
namespace {

std::string Describe(const std::vector<MapError>& errors) {
    std::string text;
    for (const auto& error : errors) text += error.Format() + "\n";
    return text;
}

// Reads the copy the build puts beside the game, so the copy step is covered too.
class SchoolMap : public ::testing::Test {
protected:
    void SetUp() override {
        result_ = MapReader::ReadFile(std::string(CHALKDUST_LEVELS_DIR) + "/school.map");
        ASSERT_TRUE(result_.map.has_value()) << Describe(result_.errors);
    }
    const LevelMap& Map() const { return *result_.map; }

    MapReadResult result_;
};

TEST_F(SchoolMap, LoadsAndKeepsEveryPromise) {
    const auto problems = MapValidator::Validate(Map());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

}  // namespace
}  // namespace game
