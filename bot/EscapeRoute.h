#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// The finale's round: every exit not reached yet, in some order, then out of the main exit.
/// The principal outruns the player, so the order that walks least is the one to take: the
/// nearest exit first can leave the farthest for last, on the far side of the school.
class EscapeRoute {
public:
    /// How far the walk is between two places [units].
    using Distance = std::function<float(engine::Vec3, engine::Vec3)>;

    /// The shortest walk from `from` through every place of `stops`, in the best order, then to
    /// `last` [units].
    static float Rest(engine::Vec3 from, std::vector<engine::Vec3> stops, engine::Vec3 last,
                      const Distance& distance);
};

}  // namespace bot
