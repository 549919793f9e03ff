#include <gtest/gtest.h>

#include "bot/FlatDistance.h"
#include "bot/RoutePlanner.h"

namespace bot {
namespace {

using Teacher = RoutePlanner::Teacher;

TEST(RoutePlanner, PacesTheTeacherOverTheLegs) {
    // The bot runs the last 160 units of a leg at 16 (the stamina fills again at the notebook);
    // before that it walks while the teacher is away, and runs once it follows.
    struct Case {
        const char* what;
        std::vector<float> legs;
        Teacher teacher;
        float closest;
    };
    const Case cases[] = {
        // Sent from the bot's heels: two seconds away at 9 is 18 behind, and it falls back.
        {"sent from the heels", {180.0f}, {1, 1, 2.0f, 0.0f, 0.0f}, 18.0f},
        // At 14 it gains on the walk once the run is spent: 300 - 14 x 22 s.
        {"the walk after the run", {300.0f}, {5, 6, 2.0f, 0.0f, 0.0f}, -8.0f},
        // Following already, 30 behind, at 8: the run and the walk both gain on it.
        {"before the first paper", {200.0f}, {0, 0, 0.0f, 30.0f, 0.0f}, 30.0f},
        // Still on its way to the last paper after the first leg (1.6 s): sent on from there
        // 46 units to the new one, it follows 4.3 s later at 14 and gains on the long walk at
        // the end: 300 - 14 x 19.7 s. Left to grade instead, it would come at 13, 25 behind.
        {"sent on", {25.0f, 300.0f}, {5, 5, 4.6f, 0.0f, 2.6f}, 24.0f},
    };
    for (const Case& c : cases) {
        const auto o = RoutePlanner::Follow(c.legs, 150.0f, c.teacher);
        EXPECT_NEAR(o.closest, c.closest, 0.5f) << c.what;
    }
}

TEST(RoutePlanner, TakesTheSeventhFarFromTheOffice) {
    // Two notebooks left on a line running south from the office: the farther one comes last.
    const std::vector<RoutePlanner::Stop> left{{"north", {15.0f, 0.0f, 140.0f}},
                                               {"south", {15.0f, 0.0f, 20.0f}}};
    const auto straight = [](engine::Vec3 a, engine::Vec3 b) { return FlatDistance(a, b); };
    const Teacher fiveUsed{5, 5, 4.0f, 0.0f, 2.0f};
    const auto plan = RoutePlanner::Plan({15.0f, 0.0f, 80.0f}, left, fiveUsed, straight);
    ASSERT_EQ(plan.order.size(), 2u);
    EXPECT_EQ(plan.order.back(), "south");
    EXPECT_TRUE(RoutePlanner::Plan({}, {}, fiveUsed, straight).order.empty());
}

TEST(RoutePlanner, AWayBackPastTheTeacherMeetsIt) {
    // The teacher 20 east of the bot, following at 10; the bot runs at 16.
    const engine::Vec3 bot{0.0f, 0.0f, 0.0f};
    const engine::Vec3 teacher{20.0f, 0.0f, 0.0f};
    const std::vector<engine::Vec3> away{bot, {-60.0f, 0.0f, 0.0f}};
    const std::vector<engine::Vec3> past{bot, {60.0f, 0.0f, 0.0f}};
    EXPECT_NEAR(RoutePlanner::HeadOn(away, teacher, 0.0f, 10.0f, 16.0f), 20.0f, 0.5f);
    EXPECT_LT(RoutePlanner::HeadOn(past, teacher, 0.0f, 10.0f, 16.0f), 0.0f);
    // Grading for long enough, it is passed before it comes.
    EXPECT_GT(RoutePlanner::HeadOn(past, teacher, 5.0f, 10.0f, 16.0f), 0.0f);
}

}  // namespace
}  // namespace bot
