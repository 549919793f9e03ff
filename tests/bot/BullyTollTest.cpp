#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bot/BullyToll.h"
#include "bot/PathFollower.h"

namespace bot {
namespace {

using Way = std::vector<engine::Vec3>;

TEST(BullyToll, WalkingInCostsEachItemsWorthByTheOddsItIsTaken) {
    // Slot 2 (the middle) is drawn half the time, the others a quarter, drawn again while empty.
    const BullyToll::Worths worths{{"Quarter", 60.0f},
                                   {"Safety Scissors", 120.0f},
                                   {"Energy flavored Duder Bar", 30.0f},
                                   {"ZERUR", 60.0f}};
    struct Case {
        const char* what;
        BullyToll::Slots slots;
        float toll;
    };
    const Case cases[] = {
        {"empty pockets", {"", "", ""}, 0.0f},
        {"the quarter alone", {"Quarter", "", ""}, 60.0f},
        {"a soda alone in the last slot", {"", "", "ZERUR"}, 60.0f},
        // The scissors in the middle slot go two times in three.
        {"the quarter and the scissors", {"Quarter", "Safety Scissors", ""}, 20.0f + 80.0f},
        {"the quarter and the bar at either end",
         {"Quarter", "", "Energy flavored Duder Bar"},
         30.0f + 15.0f},
        {"all three slots",
         {"Quarter", "Safety Scissors", "Energy flavored Duder Bar"},
         15.0f + 60.0f + 7.5f},
        {"an item worth nothing beside the quarter", {"Quarter", "Yellow Door Lock", ""}, 20.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BullyToll::Toll(c.slots, worths), c.toll, 1e-3f) << c.what;
    EXPECT_NEAR(BullyToll::Toll({"Quarter", "Safety Scissors", ""}, {}), 0.0f, 1e-6f)
        << "nothing worth anything";
}

// Two halls along x, at z = 0 and z = 40, joined at x = 0 and x = 100: a way between them goes
// round by the nearer end.
Way Ring(engine::Vec3 from, engine::Vec3 to) {
    if (std::abs(from.z - to.z) < 1e-3f) return {from, to};
    const float west = std::abs(from.x) + std::abs(to.x);
    const float east = std::abs(from.x - 100.0f) + std::abs(to.x - 100.0f);
    const float end = west <= east ? 0.0f : 100.0f;
    return {from, {end, 0.0f, from.z}, {end, 0.0f, to.z}, to};
}

TEST(BullyToll, PaysWhenTheWayRoundIsLongerThanTheToll) {
    // The bully stands halfway down the south hall, between the bot and its goal; the way round
    // by the north hall is 180 against 100.
    const engine::Vec3 bully{50.0f, 0.0f, 0.0f};
    const engine::Vec3 from{0.0f, 0.0f, 0.0f};
    const engine::Vec3 goal{100.0f, 0.0f, 0.0f};
    // A point in the bully's reach, and one on the way before it, lead no way round.
    const Way via{{50.0f, 0.0f, 2.0f}, {25.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 40.0f}};
    struct Case {
        const char* what;
        float toll;
        BullyToll::Pass pass;
        float length;
    };
    const Case cases[] = {
        {"nothing to give", 0.0f, BullyToll::Pass::Pays, 100.0f},
        {"the quarter", 60.0f, BullyToll::Pass::Pays, 100.0f},
        {"the scissors likely", 100.0f, BullyToll::Pass::GoesRound, 180.0f},
    };
    for (const Case& c : cases) {
        const BullyToll::Way way =
            BullyToll::Choose(goal, Ring(from, goal), bully, c.toll, via, Ring);
        EXPECT_EQ(way.pass, c.pass) << c.what;
        EXPECT_NEAR(PathFollower::Length(way.corners), c.length, 1e-3f) << c.what;
        EXPECT_NEAR(way.toll, c.pass == BullyToll::Pass::Pays ? c.toll : 0.0f, 1e-3f) << c.what;
        EXPECT_FALSE(c.pass == BullyToll::Pass::GoesRound && BullyToll::Passes(way.corners, bully))
            << c.what;
    }
    // Out of its reach the way is the mesh's, whatever the toll.
    const engine::Vec3 north{100.0f, 0.0f, 40.0f};
    const auto clear =
        BullyToll::Choose(north, Ring({0.0f, 0.0f, 40.0f}, north), bully, 100.0f, via, Ring);
    EXPECT_EQ(clear.pass, BullyToll::Pass::Clear);
    EXPECT_EQ(clear.toll, 0.0f);
}

}  // namespace
}  // namespace bot
