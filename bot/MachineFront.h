#pragma once

#include "engine/core/Math.h"

namespace bot {

/// Where a player stands to use a machine: a few steps in front of its face, looking straight at
/// it. From the side the centre ray meets whatever stands beside it first (in the north cross
/// hall, the swinging door next to the soda machine), and the coin goes nowhere.
class MachineFront {
public:
    /// How far in front of the machine's centre the bot stands: its box is 3 deep and the
    /// hand reaches 10 [units].
    static constexpr float kStandOff = 4.5f;
    /// This close to that place the bot is there: a path's last corner counts at 1.5 [units].
    static constexpr float kNear = 2.0f;

    /// The place in front of a machine at `centre` whose face looks along `yaw` [degrees; 0
    /// along +z, 90 along +x].
    static engine::Vec3 Of(engine::Vec3 centre, float yaw);
};

}  // namespace bot
