#pragma once

#include "engine/core/Math.h"

namespace bot {

/// The line of a spell the magic student threw: it flies straight from the thrower at where
/// the player stood when it left the hand, at a speed a player measures, until it has passed
/// the player. Walking away from the thrower, the bot is overtaken slowly: it stays off the
/// line until the spell is past, however long that takes.
class SpellLine {
public:
    /// How fast the spell flies [units/s].
    static constexpr float kSpeed = 30.0f;
    /// How far off its line the spell's touch and the player's body leave the player clear:
    /// the spell's reach 1.5, the body 1, and a little for the frame's step [units].
    static constexpr float kClear = 3.0f;
    /// A spell this far beyond the bot along its line is past [units].
    static constexpr float kPast = 3.0f;
    /// The spell vanishes after this long in flight [s].
    static constexpr double kLife = 30.0;

    /// A spell leaves `from` at `now`, aimed at `target`.
    void Thrown(engine::Vec3 from, engine::Vec3 target, double now);
    /// The spell is still on its way to the bot at `at`.
    bool Coming(engine::Vec3 at, double now) const;
    /// How far `at` is off the line, to its right seen from the thrower (negative: left)
    /// [units].
    float Offset(engine::Vec3 at) const;
    /// The flat direction from the line out to `at`'s side; `fallback` when on it.
    engine::Vec3 Away(engine::Vec3 at, engine::Vec3 fallback) const;

private:
    engine::Vec3 from_{0.0f};
    engine::Vec3 along_{0.0f};
    double thrownAt_ = -1e9;
};

}  // namespace bot
