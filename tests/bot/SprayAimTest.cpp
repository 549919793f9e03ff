/*
 * Checks when spraying a hunter is worth it, given the bot's place, the hunter's place, the length
 * of the push and the way the bot will walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bot/SprayAim.h"

namespace bot {
namespace {

TEST(SprayAim, SpraysAHunterOnlyWhereThePushLeavesItOffTheBotsWay) {
    // The bot stands at the origin; a hall runs along the x axis.
    const engine::Vec3 at{0.0f, 0.0f, 0.0f};
    // The ways list only the points still ahead; the bot's own place is passed separately.
    const std::vector<engine::Vec3> east{{60.0f, 0.0f, 0.0f}};
    const std::vector<engine::Vec3> westThenNorth{{-15.0f, 0.0f, 0.0f}, {-15.0f, 0.0f, 60.0f}};
    struct Case {
        const char* what;
        engine::Vec3 hunter;
        float push;
        std::vector<engine::Vec3> way;
        bool worth;
    };
    // The push carries the hunter on, away from the bot. From x = 20, a push of 30 ends at 50,
    // still on the way east to 60, so it is refused.
    const std::vector<Case> cases = {
        {"behind, with the hall's length beyond it", {-20.0f, 0.0f, 0.0f}, 60.0f, east, true},
        {"behind, a wall close beyond it", {-20.0f, 0.0f, 0.0f}, 8.0f, east, false},
        {"behind, out of reach", {-40.0f, 0.0f, 0.0f}, 60.0f, east, false},
        {"ahead on the way: pushed on to where the bot goes",
         {20.0f, 0.0f, 0.0f},
         30.0f,
         east,
         false},
        // Pushed on west past the corner where the bot turns north.
        {"ahead, past the bot's turn", {-10.0f, 0.0f, 0.0f}, 60.0f, westThenNorth, true},
        {"ahead, the push ending at the bot's turn",
         {-10.0f, 0.0f, 0.0f},
         20.0f,
         westThenNorth,
         false},
        {"the bot standing", {-20.0f, 0.0f, 0.0f}, 60.0f, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SprayAim::Worth(at, c.hunter, c.push, c.way), c.worth) << c.what;
}

}  // namespace
}  // namespace bot
