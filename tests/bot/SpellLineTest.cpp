#include <gtest/gtest.h>

#include "bot/SpellLine.h"

namespace bot {
namespace {

TEST(SpellLine, ComesUntilItHasPassedTheBotWhereverItWalks) {
    // Thrown at t = 0 from the origin along +z at a bot 30 away.
    SpellLine spell;
    spell.Thrown({0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 30.0f}, 0.0);
    struct Case {
        const char* what;
        engine::Vec3 at;
        double now;
        bool coming;
    };
    const Case cases[] = {
        {"still standing where it was aimed at", {0.0f, 0.0f, 30.0f}, 0.9, true},
        {"passed the place it was aimed at", {0.0f, 0.0f, 30.0f}, 1.2, false},
        // Walking away at a run, 16 a second, the bot is overtaken only after 2 s, not 1.
        {"walked away at a run for 1.5 s", {0.0f, 0.0f, 54.0f}, 1.5, true},
        {"walked away at a run for 2.5 s", {0.0f, 0.0f, 70.0f}, 2.5, false},
        {"behind the thrower", {0.0f, 0.0f, -5.0f}, 0.0, false},
        {"before the throw", {0.0f, 0.0f, 30.0f}, -0.5, false},
        {"long after the spell vanished", {0.0f, 0.0f, 5000.0f}, 40.0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(spell.Coming(c.at, c.now), c.coming) << c.what;
}

TEST(SpellLine, SaysHowFarAndWhichWayOffTheLineTheBotIs) {
    SpellLine spell;
    spell.Thrown({10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 40.0f}, 0.0);
    // Seen from the thrower looking along +z, +x is on the right.
    EXPECT_FLOAT_EQ(spell.Offset({12.5f, 0.0f, 30.0f}), 2.5f);
    EXPECT_FLOAT_EQ(spell.Offset({7.0f, 0.0f, 20.0f}), -3.0f);
    const engine::Vec3 fallback{-1.0f, 0.0f, 0.0f};
    EXPECT_EQ(spell.Away({12.5f, 0.0f, 30.0f}, fallback), engine::Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(spell.Away({7.0f, 0.0f, 20.0f}, fallback), engine::Vec3(-1.0f, 0.0f, 0.0f));
    // Still on the line, the side it chose by the room there holds.
    EXPECT_EQ(spell.Away({10.0f, 0.0f, 25.0f}, {1.0f, 0.0f, 0.0f}), engine::Vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace bot
