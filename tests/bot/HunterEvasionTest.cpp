#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "bot/FlatDistance.h"
#include "bot/HunterEvasion.h"
#include "tests/bot/OpenFloor.h"

namespace bot {
namespace {

using engine::Vec3;

constexpr float kEvasionFrame = 1.0f / 60.0f;
constexpr float kEvasionRun = 16.0f;
/// The principal after three schoolworks.
constexpr float kEvasionHunterSpeed = 13.5f;
/// A touch: its reach and the bot's body [units].
constexpr float kEvasionTouch = 3.0f;

/// A classroom 30 across, x -30..0 and z 10..40, with its door in the east wall (z 20..30)
/// onto a hall 10 wide; the bot's centre stays 1 off the walls.
float Classroom(Vec3 from, Vec3 direction, float limit) {
    const auto until = [&](float lo, float hi, float p, float d) {
        if (d > 1e-4f) return (hi - p) / d;
        if (d < -1e-4f) return (lo - p) / d;
        return 1e9f;
    };
    if (from.x <= -1.0f) {
        float room = std::min(until(-29.0f, -1.0f, from.x, direction.x),
                              until(11.0f, 39.0f, from.z, direction.z));
        const Vec3 wall = from + direction * room;
        // Through the doorway the way goes on to the hall's far wall.
        if (wall.x > -1.01f && wall.z > 21.0f && wall.z < 29.0f)
            room = std::min(until(-29.0f, 9.0f, from.x, direction.x),
                            until(21.0f, 29.0f, from.z, direction.z));
        return std::clamp(room, 0.0f, limit);
    }
    return std::clamp(std::min(until(-1.0f, 9.0f, from.x, direction.x),
                               until(-100.0f, 100.0f, from.z, direction.z)),
                      0.0f, limit);
}

/// Moves `at` by `step` along `direction` as far as the classroom lets it.
Vec3 Walked(Vec3 at, Vec3 direction, float step) {
    if (glm::length(direction) == 0.0f) return at;
    return at + direction * Classroom(at, direction, step);
}

/// How a chase in the classroom ends: the bot runs for its goal, stepping round the hunter
/// or not, while the hunter steers straight at it every frame.
struct ChaseEnd {
    bool caught = false;
    bool out = false;
};

ChaseEnd Chase(Vec3 bot, Vec3 hunter, Vec3 goal, bool evades) {
    for (float t = 0.0f; t < 8.0f; t += kEvasionFrame) {
        if (FlatDistance(bot, hunter) < kEvasionTouch) return {true, false};
        if (bot.x > 3.0f) return {false, true};
        Vec3 direction = glm::normalize(goal - bot);
        if (evades) {
            const std::vector<HunterModel::Hunter> hunters{
                {"principal", hunter, kEvasionHunterSpeed, true}};
            if (const auto move =
                    HunterEvasion::Evade({bot, goal, kEvasionRun}, hunters, Classroom, StraightWay))
                direction = move->direction;
        }
        bot = Walked(bot, direction, kEvasionRun * kEvasionFrame);
        hunter += glm::normalize(bot - hunter) * kEvasionHunterSpeed * kEvasionFrame;
    }
    return {};
}

TEST(HunterEvasion, GoesRoundAHunterAtTheDoorAndLeaves) {
    struct Case {
        const char* what;
        Vec3 bot;
        Vec3 hunter;
    };
    // The door's middle, outside: where the bot's way out of the room goes.
    const Vec3 door{5.0f, 0.0f, 25.0f};
    const Case cases[] = {
        {"at the notebook, the hunter in the doorway", {-19, 0, 32}, {-2, 0, 25}},
        {"in the middle, the hunter a step inside", {-15, 0, 25}, {-5, 0, 24}},
        {"in a corner by the door, the hunter between", {-5, 0, 37}, {-6, 0, 27}},
    };
    for (const Case& c : cases) {
        // Straight at the door, it runs into the hunter's arms.
        EXPECT_TRUE(Chase(c.bot, c.hunter, door, false).caught) << c.what;
        const ChaseEnd end = Chase(c.bot, c.hunter, door, true);
        EXPECT_FALSE(end.caught) << c.what;
        EXPECT_TRUE(end.out) << c.what;
    }
}

TEST(HunterEvasion, KeepsItsOwnWayWhenItLeadsClear) {
    struct Case {
        const char* what;
        Vec3 hunter;
        float speed;
    };
    // The bot runs from the room's middle to the door.
    const Vec3 bot{-15.0f, 0.0f, 25.0f};
    const Vec3 door{5.0f, 0.0f, 25.0f};
    const Case cases[] = {
        {"a hunter behind, slower than the run", {-25, 0, 25}, kEvasionHunterSpeed},
        {"a hunter far off to the side", {-15, 0, 45}, kEvasionHunterSpeed},
    };
    for (const Case& c : cases) {
        const std::vector<HunterModel::Hunter> hunters{{"principal", c.hunter, c.speed, true}};
        EXPECT_FALSE(HunterEvasion::Evade({bot, door, kEvasionRun}, hunters, Classroom, StraightWay)
                         .has_value())
            << c.what;
    }
    // Nobody near: nothing to step round.
    EXPECT_FALSE(
        HunterEvasion::Evade({bot, door, kEvasionRun}, {}, Classroom, StraightWay).has_value());
}

TEST(HunterEvasion, ForeseesAHunterRoundTheCornerOfItsWay) {
    // The hunter in the hall beyond the south-east corner comes in by the door: straight at the
    // bot it would be at the corner the bot runs to first; round the doorway it is far.
    const Vec3 bot{-20.0f, 0.0f, 12.0f};
    const Vec3 goal{-2.0f, 0.0f, 12.0f};
    const std::vector<HunterModel::Hunter> hunters{
        {"principal", {5.0f, 0.0f, 8.0f}, kEvasionHunterSpeed, true}};
    const auto byTheDoor = [](Vec3 from, Vec3 to) {
        return std::vector<Vec3>{from, {5.0f, 0.0f, 25.0f}, {-2.0f, 0.0f, 25.0f}, to};
    };
    EXPECT_FALSE(HunterEvasion::Evade({bot, goal, kEvasionRun}, hunters, Classroom, byTheDoor));
    EXPECT_TRUE(HunterEvasion::Evade({bot, goal, kEvasionRun}, hunters, Classroom, StraightWay));
}

}  // namespace
}  // namespace bot
