#include "bot/ScissorsPlan.h"

#include "game/rules/GameRules.h"

namespace bot {

namespace {
/// The teacher's coming is reckoned, not seen: it should be this much later than the rope's
/// end [s].
constexpr double kScissorsRopeSlack = 2.0;
}  // namespace

double ScissorsPlan::RopeTakes() {
    namespace rules = game::rules;
    return rules::ropeReady + rules::ropeJumps * (rules::ropeSwing + rules::ropePauseAfterJump);
}

bool ScissorsPlan::JumpTheRope(double teacherComesIn) {
    return teacherComesIn > RopeTakes() + kScissorsRopeSlack;
}

}  // namespace bot
