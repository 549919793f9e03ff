#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// Whether a character that comes at a player on sight reaches the bot on a way before the way
/// leaves its sight. Zurud Uduve sees a player down any open line, turns in place before it
/// drives and drives faster than the player runs; Vureruvi sees one within 80 and comes at 20.
/// In such sight the bot is held, unless the way breaks the line first.
class SightRace {
public:
    /// How the character comes at a player it sees.
    struct Chaser {
        /// Its speed at a player it sees [units/s].
        float speed = 0.0f;
        /// What facing the bot costs it before it sets out [s].
        float turnTime = 0.0f;
        /// Its touch and the player's body [units].
        float reach = 3.0f;
        /// How far it sees [units].
        float sight = 1e9f;
    };
    /// Zurud Uduve drives at 30 once it faces the bot; unknown how it faces, a quarter turn at
    /// 120 degrees a second.
    static constexpr Chaser kZurudUduve{30.0f, 0.75f, 3.0f, 1e9f};
    /// How far along the way it is judged: farther, the character has gone elsewhere [units].
    static constexpr float kLookAhead = 60.0f;

    /// Whether the eye at `from` reaches `to`.
    using Sight = std::function<bool(engine::Vec3 from, engine::Vec3 to)>;

    /// True when `chaser`, its eye at `eye`, reaches the bot walking `corners` at `speed` at a
    /// point of the way that it sees, before the bot gets out of its sight.
    static bool Caught(const Chaser& chaser, engine::Vec3 eye,
                       const std::vector<engine::Vec3>& corners, float speed, const Sight& sees);
};

}  // namespace bot
