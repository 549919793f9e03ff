#include <gtest/gtest.h>

#include <vector>

#include "bot/SightRace.h"

namespace bot {
namespace {

// A hall along +z with a side door at z = 6 leading off along +x; the toy in the hall sees
// every point of the hall and none off it.
bool HallSight(engine::Vec3 /*from*/, engine::Vec3 to) {
    return to.x < 5.0f;
}

TEST(SightRace, AWayInZurudUduvesSightIsHuggedUnlessItLeavesTheSightFirst) {
    using Way = std::vector<engine::Vec3>;
    const Way downTheHall{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 80.0f}};
    const Way outOfTheSideDoor{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 6.0f}, {40.0f, 0.0f, 6.0f}};
    struct Case {
        const char* what;
        engine::Vec3 toy;
        Way way;
        float speed;
        bool hugged;
    };
    const Case cases[] = {
        {"walking at it", {0.0f, 0.0f, 30.0f}, downTheHall, 10.0f, true},
        // It drives at 30: running away from it 20 behind buys some 45 of hall.
        {"running away from it close behind", {0.0f, 0.0f, -20.0f}, downTheHall, 16.0f, true},
        {"running away from it far behind", {0.0f, 0.0f, -60.0f}, downTheHall, 16.0f, false},
        {"out of the side door before it comes",
         {0.0f, 0.0f, -20.0f},
         outOfTheSideDoor,
         16.0f,
         false},
        // It still turns before it drives: a step past it is not a hug.
        {"out of the side door beside it", {0.0f, 0.0f, 8.0f}, outOfTheSideDoor, 16.0f, false},
        {"down the hall beside it", {0.0f, 0.0f, 8.0f}, downTheHall, 16.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SightRace::Caught(SightRace::kZurudUduve, c.toy, c.way, c.speed, HallSight),
                  c.hugged)
            << c.what;
}

TEST(SightRace, AWayOutOfSightFromTheStartIsNoRace) {
    const std::vector<engine::Vec3> sideRoom{{10.0f, 0.0f, 6.0f}, {40.0f, 0.0f, 6.0f}};
    EXPECT_FALSE(
        SightRace::Caught(SightRace::kZurudUduve, {0.0f, 0.0f, 0.0f}, sideRoom, 10.0f, HallSight));
    EXPECT_FALSE(
        SightRace::Caught(SightRace::kZurudUduve, {0.0f, 0.0f, 0.0f}, {}, 10.0f, HallSight));
}

TEST(SightRace, OneThatSeesOnlySoFarComesOnlyFromThere) {
    // Vureruvi: no turn, 20 a second, seen within 80.
    const SightRace::Chaser vureruvi{20.0f, 0.0f, 3.0f, 80.0f};
    const std::vector<engine::Vec3> away{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 80.0f}};
    EXPECT_TRUE(SightRace::Caught(vureruvi, {0.0f, 0.0f, -15.0f}, away, 16.0f, HallSight));
    EXPECT_FALSE(SightRace::Caught(vureruvi, {0.0f, 0.0f, -85.0f}, away, 16.0f, HallSight));
}

}  // namespace
}  // namespace bot
