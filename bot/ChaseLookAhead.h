#pragma once

#include <vector>

#include "bot/ChaseRace.h"
#include "bot/HunterModel.h"
#include "engine/core/Math.h"

namespace bot {

/// Looks past the notebook the bot walks to in the chase: a room whose way in is clear can
/// still leave it where every way on runs at a hunter. The hunters are walked on while the bot
/// gets there and works, and the ways through the next notebooks are raced against them.
class ChaseLookAhead {
public:
    /// How every leg after the first goes.
    struct Legs {
        /// A schoolwork fills the stamina: the pace of every leg after one.
        ChaseRace::Pace pace;
        /// At the notebook [s], and how far back its room's door is [units].
        float stay = 0.0f;
        float backOut = 0.0f;
        /// What each schoolwork adds to every hunter's speed [units/s].
        float speedUp = 0.0f;
    };

    /// The hunters after `seconds` in which they came at `to` along their ways, and each
    /// schoolwork done there made them faster.
    static std::vector<HunterModel::Hunter> Walked(const std::vector<HunterModel::Hunter>& hunters,
                                                   engine::Vec3 to, float seconds, float speedUp,
                                                   const HunterModel::WayFinder& find);
    /// The least lead [s] of the best order through `depth` of the notebooks `rest`, leaving
    /// `from` with the hunters where they are; very large when no notebook is left to take.
    static float LeadOn(engine::Vec3 from, const std::vector<engine::Vec3>& rest,
                        const std::vector<HunterModel::Hunter>& hunters, const Legs& legs,
                        int depth, const HunterModel::WayFinder& find);
};

}  // namespace bot
