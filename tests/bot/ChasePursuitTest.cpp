#include <gtest/gtest.h>

#include "bot/ChasePursuit.h"
#include "bot/ChaseRace.h"
#include "tests/bot/OpenFloor.h"

namespace bot {
namespace {

using engine::Vec3;

TEST(ChasePursuit, HuntersFollowTheBotAlongItsWay) {
    struct Case {
        const char* what;
        std::vector<Vec3> way;
        Vec3 hunter;
        float speed;
        float runFor;
        float stay;
        float backOut;
        bool clear;
    };
    // The bot runs at 16 and walks at 10 from the origin; a hunter comes at 12.5 (the
    // principal) or 10.5 (the running teacher).
    const Vec3 farEast{100, 0, 0};
    const Case cases[] = {
        {"behind, outrun", {Vec3{0.0f}, farEast}, {-30, 0, 0}, 12.5f, 160, 0, 0, true},
        {"behind, caught up on a long walk",
         {Vec3{0.0f}, {300, 0, 0}},
         {-30, 0, 0},
         12.5f,
         0,
         0,
         0,
         false},
        {"ahead, walked into", {Vec3{0.0f}, farEast}, {60, 0, 0}, 10.5f, 160, 0, 0, false},
        // Nearer the far end than the bot, it still only follows: it goes for where the bot is.
        {"beside the far end, trailing",
         {Vec3{0.0f}, farEast},
         {-10, 0, 40},
         10.5f,
         160,
         0,
         0,
         true},
        {"trailing into a room, out before it comes",
         {Vec3{0.0f}, farEast},
         {-10, 0, 0},
         10.5f,
         160,
         0,
         12,
         true},
        {"trailing into a room, met at its door after a stay",
         {Vec3{0.0f}, farEast},
         {-10, 0, 0},
         10.5f,
         160,
         3,
         12,
         false},
    };
    for (const Case& c : cases) {
        const ChaseRace::Pace pace{16.0f, 10.0f, c.runFor};
        const std::vector<HunterModel::Hunter> hunters{{"hunter", c.hunter, c.speed, true}};
        const float lead =
            ChasePursuit::Slack(c.way, pace, hunters, c.stay, c.backOut, StraightWay);
        EXPECT_EQ(lead > 0.0f, c.clear) << c.what << ": lead " << lead;
    }
}

TEST(ChasePursuit, AnEarlierCatchCostsMore) {
    const ChaseRace::Pace pace{16.0f, 10.0f, 160.0f};
    const std::vector<Vec3> way{Vec3{0.0f}, {150, 0, 0}};
    const auto lead = [&](Vec3 hunter) {
        return ChasePursuit::Slack(way, pace, {{"hunter", hunter, 12.5f, true}}, 0, 0, StraightWay);
    };
    EXPECT_LT(lead({40, 0, 0}), lead({140, 0, 0}));
    EXPECT_LT(lead({140, 0, 0}), 0.0f);
    // No hunter known: nothing is in the way.
    EXPECT_GT(ChasePursuit::Slack(way, pace, {}, 0, 0, StraightWay), 1e6f);
}

}  // namespace
}  // namespace bot
