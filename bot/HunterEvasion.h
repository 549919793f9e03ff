#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/Avoidance.h"
#include "bot/HunterModel.h"
#include "engine/core/Math.h"

namespace bot {

/// Keeps out of the touch of the hunters of the chase at close quarters. Unlike the roamers they
/// hold no course: each steers at the player's position all the time, along the mesh when a wall
/// stands between. A faster player can go round one on an open floor and leave by the door once
/// it is on the far side. Each of the bot's steps (sixteen ways and its own) is judged with the
/// hunters foreseen so: does it keep out of their touch, and how far ahead of them does it leave
/// the bot on the straight run from there to where it goes?
class HunterEvasion {
public:
    using Move = Avoidance::Move;
    using Room = Avoidance::Room;

    /// The bot: where it stands, where it goes next (the next corner of its way; itself to
    /// stand) and how fast it moves [units/s].
    struct Self {
        engine::Vec3 at{0.0f};
        engine::Vec3 goal{0.0f};
        float speed = 0.0f;
    };
    /// How one step fares: the least room [units] it keeps beyond every hunter's touch, and the
    /// least lead [s] over them on the straight run from its end to the goal.
    struct Outcome {
        float clearance = 0.0f;
        float lead = 0.0f;
    };

    /// How the step from `self.at` along `direction` (a unit vector) at `speed`, stopped after
    /// `free`, fares. `ways`: each hunter's corners on its way to the bot, between it and the bot.
    static Outcome Judge(const Self& self, engine::Vec3 direction, float speed, float free,
                         const std::vector<HunterModel::Hunter>& hunters,
                         const std::vector<std::vector<engine::Vec3>>& ways);
    /// A step round the hunters when the bot's own would come within their touch or leave it
    /// too little lead on the way to its goal; none when its own is good or no hunter is given.
    static std::optional<Move> Evade(const Self& self,
                                     const std::vector<HunterModel::Hunter>& hunters,
                                     const Room& room, const HunterModel::WayFinder& find);
};

}  // namespace bot
