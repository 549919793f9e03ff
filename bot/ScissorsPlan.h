#pragma once

namespace bot {

/// Which hold the one pair of scissors goes to in the first round. The rope holds the bot for
/// its five jumps; Zurud Uduve's hug can carry it up and down the halls for much longer, again
/// and again while it stays in the toy's sight. The rope is jumped when the running teacher
/// cannot come before it ends, and the scissors kept for the hug.
class ScissorsPlan {
public:
    /// How long jumping the rope holds the bot, every jump made [s].
    static double RopeTakes();
    /// Whether to jump the rope rather than cut it, the running teacher this long from the bot.
    static bool JumpTheRope(double teacherComesIn);
};

}  // namespace bot
