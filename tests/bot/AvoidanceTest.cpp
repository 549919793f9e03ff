#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bot/Avoidance.h"
#include "bot/FlatDistance.h"

namespace bot {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Someone seen walking a straight course from `from` at `velocity`.
struct Walker {
    std::string name;
    engine::Vec3 from;
    engine::Vec3 velocity;
};

/// Shows the bot the walkers for `seconds` of frames ending at `until`, as sightings.
void Watch(Avoidance& avoidance, const std::vector<Walker>& walkers, double until,
           double seconds = 0.5) {
    for (double t = until - seconds; t <= until + 1e-9; t += kFrame) {
        Percept p;
        for (const Walker& w : walkers) {
            const engine::Vec3 at = w.from + w.velocity * static_cast<float>(t);
            p.seen.push_back({w.name, at, 0.0f});
        }
        avoidance.Track(p, t);
    }
}

/// A hall along x between walls at z = 0 and z = 10; the bot's centre stays 1 off them.
float HallRoom(engine::Vec3 from, engine::Vec3 direction, float limit) {
    float room = limit;
    if (direction.z > 1e-4f) room = std::min(room, (9.0f - from.z) / direction.z);
    if (direction.z < -1e-4f) room = std::min(room, (1.0f - from.z) / direction.z);
    return std::max(room, 0.0f);
}

TEST(Avoidance, ForeseesACourseFromSightingsAndDropsJumps) {
    Avoidance avoidance;
    // Reduzu walks along the hall at 12: a second on, it is 12 further.
    Watch(avoidance, {{"Reduzu", {0.0f, 0.0f, 5.0f}, {12.0f, 0.0f, 0.0f}}}, 1.0);
    const auto ahead = avoidance.Predict("Reduzu", 1.0, 1.0f);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, 24.0f, 0.5f);
    EXPECT_NEAR(ahead->z, 5.0f, 0.1f);
    // Put down far away (the test agent's carry, a wander point): no course from the jump.
    Percept moved;
    moved.seen.push_back({"Reduzu", {80.0f, 0.0f, 5.0f}, 0.0f});
    for (double t = 1.0; t < 1.5; t += kFrame) avoidance.Track(moved, t);
    const auto still = avoidance.Predict("Reduzu", 1.5, 1.0f);
    ASSERT_TRUE(still.has_value());
    EXPECT_NEAR(still->x, 80.0f, 0.5f);
    // Out of sight long enough, nothing is foreseen; someone who does not hold is not followed.
    EXPECT_FALSE(avoidance.Predict("Reduzu", 10.0, 0.0f).has_value());
    Watch(avoidance, {{"Obrik", {0.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 0.0f}}}, 11.0);
    EXPECT_FALSE(avoidance.Predict("Obrik", 11.0, 0.0f).has_value());
}

TEST(Avoidance, StepsOutOfReachOnlyWhenItsOwnStepMeetsSomeone) {
    struct Case {
        const char* what;
        Walker walker;
        engine::Vec3 bot;
        engine::Vec3 want;
        bool evades;
    };
    const std::vector<Case> cases{
        {"Reduzu head-on down the middle of the hall",
         {"Reduzu", {60.0f, 0.0f, 5.0f}, {-12.0f, 0.0f, 0.0f}},
         {20.0f, 0.0f, 5.0f},
         {1.0f, 0.0f, 0.0f},
         true},
        {"the test agent from behind, faster than a run",
         {"TestAgent", {-5.0f, 0.0f, 5.0f}, {25.0f, 0.0f, 0.0f}},
         {20.0f, 0.0f, 5.0f},
         {1.0f, 0.0f, 0.0f},
         true},
        {"the bot standing at a notebook as Reduzu comes",
         {"Reduzu", {40.0f, 0.0f, 5.0f}, {-12.0f, 0.0f, 0.0f}},
         {20.0f, 0.0f, 5.0f},
         {0.0f, 0.0f, 0.0f},
         true},
        {"Reduzu walking away ahead",
         {"Reduzu", {30.0f, 0.0f, 5.0f}, {12.0f, 0.0f, 0.0f}},
         {20.0f, 0.0f, 5.0f},
         {1.0f, 0.0f, 0.0f},
         false},
        {"Reduzu far down the hall",
         {"Reduzu", {150.0f, 0.0f, 5.0f}, {-12.0f, 0.0f, 0.0f}},
         {20.0f, 0.0f, 5.0f},
         {1.0f, 0.0f, 0.0f},
         false},
        {"Zurud Uduve is the step aside's, not this",
         {"1ro Vizur", {40.0f, 0.0f, 5.0f}, {-12.0f, 0.0f, 0.0f}},
         {20.0f, 0.0f, 5.0f},
         {1.0f, 0.0f, 0.0f},
         false},
    };
    for (const Case& c : cases) {
        Avoidance avoidance;
        // The sightings end at t = 1 with the walker where its course puts it then.
        const Walker w{c.walker.name, c.walker.from - c.walker.velocity, c.walker.velocity};
        Watch(avoidance, {w}, 1.0);
        const auto move = avoidance.Evade(c.bot, c.want, false, true, 1.0, HallRoom);
        ASSERT_EQ(move.has_value(), c.evades) << c.what;
        if (!move) continue;
        EXPECT_EQ(move->from, c.walker.name) << c.what;
        // The step it proposes keeps it out of reach where its own would not.
        const float pace = move->run ? 16.0f : 10.0f;
        const float room = HallRoom(c.bot, move->direction, pace * 2.0f);
        const float own =
            avoidance.Clearance(c.bot, c.want * 10.0f, HallRoom(c.bot, c.want, 20.0f), 1.0);
        const float kept = avoidance.Clearance(c.bot, move->direction * pace, room, 1.0);
        EXPECT_LT(own, 1.0f) << c.what;
        EXPECT_GE(kept, 1.0f) << c.what;
    }
}

}  // namespace
}  // namespace bot
