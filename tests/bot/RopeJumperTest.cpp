#include <gtest/gtest.h>

#include "bot/RopeJumper.h"
#include "game/rules/GameRules.h"

namespace bot {
namespace {

/// The times at which the jumper presses over `seconds` of a rope game whose count follows
/// `countAt` [s].
template <class CountAt>
std::vector<double> Presses(CountAt countAt, double seconds) {
    RopeJumper rope;
    std::vector<double> presses;
    for (int frame = 0; frame * (1.0 / 60.0) < seconds; ++frame) {
        const double t = frame / 60.0;
        if (rope.Step(countAt(t), t)) presses.push_back(t);
    }
    return presses;
}

TEST(RopeJumper, JumpsAheadOfEveryRope) {
    namespace rules = game::rules;
    const double firstRope = rules::ropeReady + rules::ropeSwing;
    const double nextRope = rules::ropePauseAfterJump + rules::ropeSwing;
    // Every jump clears: the count goes up as each rope passes.
    const auto cleared = Presses(
        [&](double t) {
            const int jumps = t < firstRope ? 0 : 1 + static_cast<int>((t - firstRope) / nextRope);
            return std::to_string(std::min(jumps, 5)) + "/5";
        },
        firstRope + 4 * nextRope + 0.1);
    ASSERT_EQ(cleared.size(), 5u);
    for (std::size_t i = 0; i < cleared.size(); ++i) {
        const double rope = firstRope + static_cast<double>(i) * nextRope;
        // In the air when the rope comes: pressed a little before it, never after.
        EXPECT_LT(cleared[i], rope - 0.2) << i;
        EXPECT_GT(cleared[i], rope - 0.9) << i;
    }
    // A miss from nothing shows no change: the next rope comes after the longer pause.
    const auto missed = Presses([](double) { return std::string("0/5"); }, 6.0);
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_NEAR(missed[1] - missed[0], rules::ropePauseAfterMiss + rules::ropeSwing, 0.05);
}

}  // namespace
}  // namespace bot
