#include "bot/RopeJumper.h"

#include "game/rules/GameRules.h"

namespace bot {

namespace {

/// A hop clears the rope from a frame after the press for nearly a second; half a second
/// before the rope comes puts the top of the hop there [s].
constexpr double kJumpLead = 0.45;
/// A jump that counted shows within this long of the rope [s].
constexpr double kMissShows = 0.3;

}  // namespace

bool RopeJumper::Step(const std::string& count, double now) {
    namespace rules = game::rules;
    if (!active_) {
        active_ = true;
        count_ = count;
        ropeAt_ = now + rules::ropeReady + rules::ropeSwing;
        jumped_ = false;
    } else if (count != count_) {
        // A jump counts up; a miss sets the count back to nothing.
        const bool cleared = count > count_ || count_.empty();
        count_ = count;
        ropeAt_ = now + (cleared ? rules::ropePauseAfterJump : rules::ropePauseAfterMiss) +
                  rules::ropeSwing;
        jumped_ = false;
    } else if (jumped_ && now > ropeAt_ + kMissShows) {
        // A miss from no jumps leaves the count as it was: the next rope comes all the same.
        ropeAt_ += rules::ropePauseAfterMiss + rules::ropeSwing;
        jumped_ = false;
    }
    if (jumped_ || now < ropeAt_ - kJumpLead) return false;
    jumped_ = true;
    return true;
}

}  // namespace bot
