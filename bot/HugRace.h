#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// Whether Zurud Uduve reaches the bot on a way before the way leaves its sight. It sees a
/// player from anywhere down an open line, turns in place before it drives, and drives at a
/// player it sees faster than the player runs: in its sight the bot is hugged, unless the way
/// breaks the line first.
class HugRace {
public:
    /// Its drive at a player it sees [units/s].
    static constexpr float kDriveSpeed = 30.0f;
    /// What turning to face the bot costs it before it drives, unknown how it faces: a quarter
    /// turn at 120 degrees a second [s].
    static constexpr float kTurnTime = 0.75f;
    /// Its touch and the player's body [units].
    static constexpr float kReach = 3.0f;
    /// How far along the way it is judged: farther, the toy has roamed elsewhere [units].
    static constexpr float kLookAhead = 60.0f;

    /// Whether the eye at `from` reaches `to`.
    using Sight = std::function<bool(engine::Vec3 from, engine::Vec3 to)>;

    /// True when the toy at `toy` (its eye) reaches the bot, walking `corners` at `speed`, at a
    /// point of the way that it sees before the bot gets out of its sight.
    static bool Hugged(engine::Vec3 toy, const std::vector<engine::Vec3>& corners, float speed,
                       const Sight& sees);
};

}  // namespace bot
