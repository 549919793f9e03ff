#include <gtest/gtest.h>

#include "bot/ChaseRace.h"
#include "bot/HunterModel.h"
#include "tests/bot/OpenFloor.h"

namespace bot {
namespace {

using engine::Vec3;

TEST(ChaseRace, LeadAlongTheWay) {
    struct Case {
        const char* what;
        Vec3 hunter;
        float runFor;
        float length;
        float stay;
        float backOut;
        bool ahead;
    };
    // The bot runs at 16 and walks at 10 from the origin along +x; the hunter comes at 12.5.
    const Case cases[] = {
        {"behind, outrun on a short way", {-30, 0, 0}, 160, 100, 0, 0, true},
        {"behind, caught up on a long walk", {-30, 0, 0}, 0, 200, 0, 0, false},
        {"ahead on the way", {60, 0, 0}, 160, 100, 0, 0, false},
        {"far off to the side", {50, 0, 80}, 160, 100, 0, 0, true},
        {"near the room's door, leaving at once", {88, 0, 90}, 160, 100, 0, 0, true},
        {"near the room's door, staying a while", {88, 0, 90}, 160, 100, 1, 12, false},
    };
    for (const Case& c : cases) {
        const ChaseRace::Pace pace{16.0f, 10.0f, c.runFor};
        const std::vector<HunterModel::Hunter> hunters{{"principal", c.hunter, 12.5f, true}};
        const float lead = ChaseRace::Slack({Vec3{0.0f}, Vec3{c.length, 0.0f, 0.0f}}, pace, hunters,
                                            c.stay, c.backOut, StraightWay);
        EXPECT_EQ(lead > 0.0f, c.ahead) << c.what << ": lead " << lead;
    }
    // No hunter known: nothing is in the way.
    EXPECT_GT(ChaseRace::Slack({Vec3{0.0f}, Vec3{50.0f, 0.0f, 0.0f}}, {}, {}, 0, 0, StraightWay),
              1e6f);
}

TEST(HunterModel, WalksKnownHuntersToThePlayer) {
    HunterModel model(StraightWay);
    const Vec3 player{100.0f, 0.0f, 0.0f};
    model.SetSpeed("teacher", 10.0f);
    model.Advance(player, 2.0f);
    // Never seen nor heard: nowhere to walk from.
    EXPECT_TRUE(model.Hunters().empty());
    model.Place("teacher", Vec3{0.0f});
    model.Advance(player, 2.0f);
    EXPECT_NEAR(model.Where("teacher")->x, 20.0f, 1e-3f);
    // It stops at the player's side, never walks through it.
    model.Advance(player, 60.0f);
    EXPECT_NEAR(model.Where("teacher")->x, 98.0f, 1e-3f);
    // Seen again, it is where it was seen.
    model.Place("teacher", Vec3{50.0f, 0.0f, 0.0f});
    EXPECT_EQ(model.Hunters().size(), 1u);
    EXPECT_NEAR(model.Hunters().front().at.x, 50.0f, 1e-3f);
    model.Forget("teacher");
    EXPECT_FALSE(model.Where("teacher").has_value());
}

}  // namespace
}  // namespace bot
