#include <gtest/gtest.h>

#include "bot/ChaseLookAhead.h"
#include "tests/bot/OpenFloor.h"

namespace bot {
namespace {

using engine::Vec3;

ChaseLookAhead::Legs Fresh() {
    ChaseLookAhead::Legs legs;
    legs.pace = {16.0f, 10.0f, 160.0f};
    legs.stay = 1.0f;
    legs.backOut = 12.0f;
    legs.speedUp = 0.5f;
    return legs;
}

TEST(ChaseLookAhead, WalksTheHuntersOnAndSpeedsThemUp) {
    const std::vector<HunterModel::Hunter> hunters{{"principal", {-100, 0, 0}, 10.0f, true}};
    const auto walked = ChaseLookAhead::Walked(hunters, Vec3{0.0f}, 3.0f, 0.5f, StraightWay);
    EXPECT_NEAR(walked[0].at.x, -70.0f, 1e-3f);
    EXPECT_NEAR(walked[0].speed, 10.5f, 1e-6f);
    // It stops at the player's side, never walks through it.
    EXPECT_NEAR(ChaseLookAhead::Walked(hunters, Vec3{0.0f}, 60.0f, 0.5f, StraightWay)[0].at.x,
                -2.0f, 1e-3f);
}

TEST(ChaseLookAhead, LeadOfTheBestWayOn) {
    // The principal comes from the north at 12.5; the bot leaves the origin with full stamina.
    const std::vector<HunterModel::Hunter> hunters{{"principal", {0, 0, -120}, 12.5f, true}};
    const Vec3 south{0, 0, 100};
    const Vec3 north{0, 0, -70};
    const Vec3 farSouth{0, 0, 220};
    struct Case {
        const char* what;
        std::vector<Vec3> rest;
        int depth;
        bool clear;
    };
    const Case cases[] = {
        {"away from the hunter", {south}, 1, true},
        {"at the hunter", {north}, 1, false},
        {"the better of the two", {north, south}, 1, true},
        {"on, away from it again", {south, farSouth}, 2, true},
        {"both, one at it", {north, south}, 2, false},
    };
    for (const Case& c : cases) {
        const float lead =
            ChaseLookAhead::LeadOn(Vec3{0.0f}, c.rest, hunters, Fresh(), c.depth, StraightWay);
        EXPECT_EQ(lead > 0.0f, c.clear) << c.what << ": lead " << lead;
    }
    // Nothing left to take, or no hunter: nothing in the way.
    EXPECT_GT(ChaseLookAhead::LeadOn(Vec3{0.0f}, {}, hunters, Fresh(), 2, StraightWay), 1e6f);
    EXPECT_GT(ChaseLookAhead::LeadOn(Vec3{0.0f}, {south}, {}, Fresh(), 2, StraightWay), 1e6f);
}

}  // namespace
}  // namespace bot
