#pragma once

#include <vector>

#include "bot/HunterModel.h"
#include "engine/core/Math.h"

namespace bot {

/// How a way fares against hunters that come at the player: at every point of it, how long
/// before the nearest hunter could be there the bot is. A hunter behind that is faster than the
/// bot's walk catches up on a long way; one ahead meets it on the way.
class ChaseRace {
public:
    /// A hunter this close touches the player: its reach and the player's radius [units].
    static constexpr float kReach = 3.0f;

    /// How the bot covers ground: running while its stamina lasts, then walking.
    struct Pace {
        float runSpeed = 16.0f;
        float walkSpeed = 10.0f;
        /// How far it can still run [units].
        float runFor = 0.0f;
    };

    /// The least lead over every hunter along the way [s]; positive: the bot passes everywhere
    /// first. A goal at the end of a dead end is left the way the bot came: the point `backOut`
    /// before the end is passed again `endPause` later and that far back.
    static float Slack(const std::vector<engine::Vec3>& corners, const Pace& pace,
                       const std::vector<HunterModel::Hunter>& hunters, float endPause,
                       float backOut, const HunterModel::WayFinder& find);
    /// When the bot gets `distance` along its way [s].
    static float TimeAt(float distance, const Pace& pace);
};

}  // namespace bot
