#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// What the way past the bully costs. It stands in a hall 9 wide, its touch reaching past the
/// middle 7, and takes one of the items the player carries: slot 2 with odds 1 in 2, the others
/// 1 in 4 each, drawn again while the slot drawn is empty. A way that comes within its reach
/// costs what the bot expects to lose there; the way round through a hall point costs its
/// length. With nothing to give, it refuses and stays, and the bot squeezes by: its round body
/// leaves 2.5 to each wall, and the player's body slides round it.
class BullyToll {
public:
    /// Closer than this to its centre the bot is in its touch: the touch's 3 and the body's 1,
    /// and half a unit for the walk's wobble round the corners [units].
    static constexpr float kReach = 4.5f;
    using Slots = std::array<std::string, 3>;
    /// What each item is worth in the phase at hand, by its name [units of walking]; an item
    /// not named is worth nothing.
    using Worths = std::map<std::string, float, std::less<>>;
    using Find = std::function<std::vector<engine::Vec3>(engine::Vec3, engine::Vec3)>;

    /// How a way gets past the bully: out of its reach, into it to pay, or round it.
    enum class Pass { Clear, Pays, GoesRound };
    /// A way past the bully: the corners, how it passes and what it costs on top of its length:
    /// the toll when it pays [units of walking].
    struct Way {
        std::vector<engine::Vec3> corners;
        Pass pass = Pass::Clear;
        float toll = 0.0f;
    };

    /// The chance that the bully takes the item of `slot`, of the slots that hold one.
    static float Odds(const Slots& slots, int slot);
    /// What the bot expects to lose walking into it: each item's worth by the chance it goes.
    static float Toll(const Slots& slots, const Worths& worths);
    /// The way comes within reach of the bully standing at `bully`.
    static bool Passes(const std::vector<engine::Vec3>& way, engine::Vec3 bully);
    /// The way to `goal`: `direct` (the mesh's) when it keeps out of reach or paying `toll` costs
    /// less than the way round, else the shortest way through one of `via` that keeps out of
    /// reach.
    static Way Choose(engine::Vec3 goal, std::vector<engine::Vec3> direct, engine::Vec3 bully,
                      float toll, const std::vector<engine::Vec3>& via, const Find& find);
};

}  // namespace bot
