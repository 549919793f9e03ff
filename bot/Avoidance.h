#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bot/Percept.h"
#include "engine/core/Math.h"

namespace bot {

/// Keeps the bot out of reach of the characters that hold a player: it follows each one it sees
/// from sighting to sighting, takes its velocity from them, foresees where it will be over the
/// next seconds and, when the bot's own step would meet it, proposes a step that does not.
class Avoidance {
public:
    /// A step the bot takes instead of its own: a way across the floor (a unit vector, or zero
    /// to stand) and whether to run it.
    struct Move {
        engine::Vec3 direction{0.0f};
        bool run = false;
        /// The character it keeps away from, and where that one is now as foreseen.
        std::string from;
        engine::Vec3 threat{0.0f};
    };
    /// How far the bot can walk from `from` along `direction` before a wall, up to `limit`.
    using Room = std::function<float(engine::Vec3 from, engine::Vec3 direction, float limit)>;

    /// How far each character's touch reaches from its centre to the bot's, the bot's own body
    /// counted; zero for someone whose touch does not hold.
    static float Reach(std::string_view name);

    /// Takes in the characters the bot sees now.
    void Track(const Percept& p, double now);
    /// Forgets one, for instance when the game switches it off.
    void Forget(std::string_view name) { tracked_.erase(std::string(name)); }
    /// Where the character will be `ahead` seconds after `now`; none when not seen lately.
    std::optional<engine::Vec3> Predict(std::string_view name, double now, float ahead) const;
    /// The least room the bot keeps beyond every character's reach walking from `at` at
    /// `velocity` (stopping at walls after `room`) over the next seconds [units; below zero it
    /// is touched].
    float Clearance(engine::Vec3 at, engine::Vec3 velocity, float room, double now) const;
    /// A step that keeps clear when the bot's own (`want`, a unit vector or zero, walking or
    /// `running`) would be touched; none when its own is safe or nobody is near. `canRun`: it
    /// may start running.
    std::optional<Move> Evade(engine::Vec3 at, engine::Vec3 want, bool running, bool canRun,
                              double now, const Room& room) const;

private:
    struct Tracked {
        engine::Vec3 at{0.0f};
        engine::Vec3 velocity{0.0f};
        double when = -1e9;
        /// The sighting the velocity is measured from.
        engine::Vec3 anchor{0.0f};
        double anchorWhen = -1e9;
    };

    std::map<std::string, Tracked, std::less<>> tracked_;
};

}  // namespace bot
