#pragma once

#include <vector>

#include "bot/ChaseRace.h"
#include "bot/HunterModel.h"
#include "engine/core/Math.h"

namespace bot {

/// How a way fares against hunters that go, moment by moment, for where the player is. The
/// principal and the running teacher walk to the player's place, not to where it will be: one
/// behind a bot that outruns it trails it round a loop of halls, however short its own way to
/// the far end would be, while one ahead walks into it. The bot's walk along the way is played
/// out with the hunters following it.
class ChasePursuit {
public:
    /// The least lead [s] over every hunter while the bot walks `corners` at `pace`, stays
    /// `endPause` at the end and walks `backOut` back the way it came (out of a room): how long
    /// the nearest hunter would take to reach the bot where it is. Caught on the way, the lead
    /// is the time of the walk still to come, negative.
    static float Slack(const std::vector<engine::Vec3>& corners, const ChaseRace::Pace& pace,
                       std::vector<HunterModel::Hunter> hunters, float endPause, float backOut,
                       const HunterModel::WayFinder& find);
    /// How far along its way the bot is after `seconds` [units].
    static float DistanceAt(float seconds, const ChaseRace::Pace& pace);
};

}  // namespace bot
