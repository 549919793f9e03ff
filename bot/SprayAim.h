#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// Whether a hunter in view is worth a soda. The spray carries whoever it meets along its
/// flight until a wall stops them, so a hunter with a long run of hall beyond it is pushed far;
/// one with a wall close behind it moves a step. It is worth it when the bot's way keeps clear
/// of where the push leaves the hunter: sprayed back down the bot's trail, or on ahead past a
/// turn the bot takes, not pushed on along the way the bot still walks.
class SprayAim {
public:
    /// Within this the spray, flying at 25, meets a hunter coming at the bot before it turns
    /// off [units].
    static constexpr float kRange = 35.0f;
    /// The least free run beyond the hunter that makes a soda worth it [units].
    static constexpr float kLeastPush = 20.0f;
    /// How close the bot's way may come to where the push leaves the hunter [units].
    static constexpr float kClearOfEnd = 25.0f;
    /// How much of the bot's way ahead is looked at [units].
    static constexpr float kWayLooked = 60.0f;

    /// `at` the bot, `hunter` where it is seen, `push` the free run beyond it along the line
    /// from the bot, `way` the corners the bot walks (from where it is).
    static bool Worth(engine::Vec3 at, engine::Vec3 hunter, float push,
                      const std::vector<engine::Vec3>& way);
};

}  // namespace bot
