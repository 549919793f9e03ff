#pragma once

#include <vector>

#include "bot/ChaseRace.h"
#include "engine/core/Math.h"

namespace bot {

/// How much of a lead a way into a room leaves with the chase's hunters on the bot's trail.
/// The hunters keep to their ways and then to the trail, and a run outpaces them, so the
/// stamina a schoolwork fills again is worth spending first: a way round through a hall point,
/// run with the hunters trailing, can reach a room with more of a lead than the straight way
/// that leaves half the stamina unspent.
class TrailRace {
public:
    struct Setup {
        /// The pace from here: runFor is what the stamina left covers.
        ChaseRace::Pace pace;
        /// The room's notebook is used from this near [units].
        float useReach = 7.0f;
        /// Standing at it to use it [s].
        float stay = 1.0f;
    };
    /// A hunter: its pace and its way, from where it is to the bot.
    struct Hunter {
        float speed = 0.0f;
        std::vector<engine::Vec3> route;
    };

    /// The least time a hunter needs to reach the bot once it has walked `corners` and used
    /// the notebook at their end [s]; negative when a hunter has it on the way (the earlier,
    /// the lower). Each hunter walks on along its way and then the bot's trail behind it.
    static float Lead(const std::vector<engine::Vec3>& corners, std::vector<Hunter> hunters,
                      const Setup& setup);
};

}  // namespace bot
