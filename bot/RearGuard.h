#pragma once

namespace bot {

/// When the bot glances back: a hunter of the chase comes from behind, where the eye does not
/// reach, so now and then the bot holds "Look Behind" for a frame and the next frame's view
/// shows what follows it.
class RearGuard {
public:
    /// How often a glance is taken [s]: at twice a second the principal, faster than the bot,
    /// was often first seen too close behind for a spray to push it far.
    static constexpr double kGlanceEvery = 0.25;

    /// Whether to look behind in the frame about to run; `wanted` false looks ahead.
    bool LookBehind(double now, bool wanted);
    /// The frame before looked behind: the view the bot has now is the one behind it.
    bool lookedBehind() const { return held_; }

private:
    double nextGlance_ = 0.0;
    bool held_ = false;
};

}  // namespace bot
