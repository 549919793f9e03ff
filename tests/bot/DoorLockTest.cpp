#include <gtest/gtest.h>

#include <vector>

#include "bot/DoorLock.h"

namespace bot {
namespace {

TEST(DoorLock, LocksOnlyTheDoorJustPassedThatAHunterComesThrough) {
    // A hall runs north along x = 0 through a swinging door at z = 0; the bot has come through
    // it and stands 5 north of it.
    const std::vector<DoorLock::Door> doors{{"Door", {0.0f, 0.0f, 0.0f}}};
    const engine::Vec3 at{0.0f, 0.0f, 5.0f};
    const std::vector<engine::Vec3> north{{0.0f, 0.0f, 80.0f}};
    const std::vector<engine::Vec3> backSouth{{0.0f, 0.0f, -40.0f}};
    const auto from = [&](engine::Vec3 hunter) { return std::vector<engine::Vec3>{hunter, at}; };
    struct Case {
        const char* what;
        engine::Vec3 bot;
        std::vector<engine::Vec3> way;
        std::vector<std::vector<engine::Vec3>> hunters;
        bool locks;
    };
    const std::vector<Case> cases = {
        {"a hunter 30 behind the door", at, north, {from({0.0f, 0.0f, -30.0f})}, true},
        {"the bot's own way goes back through it",
         at,
         backSouth,
         {from({0.0f, 0.0f, -30.0f})},
         false},
        {"the hunter in the doorway", at, north, {from({0.0f, 0.0f, -3.0f})}, false},
        {"the hunter too far to come this way soon",
         at,
         north,
         {from({0.0f, 0.0f, -90.0f})},
         false},
        {"the hunter ahead, not through the door", at, north, {from({0.0f, 0.0f, 40.0f})}, false},
        {"no hunter known", at, north, {}, false},
        // The eye would stand in the leaf's own volume, and beyond 10 the item does not reach.
        {"the bot in the doorway", {0.0f, 0.0f, 1.0f}, north, {from({0.0f, 0.0f, -30.0f})}, false},
        {"the bot past the item's reach",
         {0.0f, 0.0f, 12.0f},
         north,
         {from({0.0f, 0.0f, -30.0f})},
         false},
    };
    for (const Case& c : cases) {
        const auto lock = DoorLock::Behind(c.bot, doors, c.way, c.hunters);
        EXPECT_EQ(lock.has_value(), c.locks) << c.what;
    }
}

}  // namespace
}  // namespace bot
