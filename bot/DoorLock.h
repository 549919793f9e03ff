#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// Whether to lock a swinging door behind the bot. The yellow lock shuts one for 15 s, and the
/// swinging doors stand in the ring of halls, so a hunter coming after the bot through one must
/// go the long way round while the bot walks on.
class DoorLock {
public:
    /// A swinging door, by its scene name and where it stands.
    struct Door {
        std::string name;
        engine::Vec3 at{0.0f};
    };
    /// The item reaches a door whose centre is within 10 of the player; nearer than the least
    /// the eye may still stand in the leaf's own volume, which a ray starting there never meets
    /// [units].
    static constexpr float kNearest = 2.5f;
    static constexpr float kFarthest = 8.5f;
    /// A way counts as going through a door when it passes this close to its centre: the
    /// doorways are 10 wide and a way keeps to their middle [units].
    static constexpr float kThrough = 3.0f;
    /// A hunter nearer the door than this along its way is in it, or through before it shuts
    /// [units].
    static constexpr float kHunterClear = 6.0f;
    /// Only a hunter this close along its way is worth the one lock: the lock lasts 15 s, and
    /// one farther off may never come this way [units].
    static constexpr float kHunterRange = 70.0f;
    /// How much of the bot's own way ahead must keep off the door [units].
    static constexpr float kWayLooked = 60.0f;

    /// The door to lock now, if any: within the item's reach of `at`, off the bot's way ahead
    /// (`way`, its corners from here), and on the way of a hunter coming to the bot (each of
    /// `hunterWays` runs from the hunter to the bot).
    static std::optional<Door> Behind(engine::Vec3 at, const std::vector<Door>& doors,
                                      const std::vector<engine::Vec3>& way,
                                      const std::vector<std::vector<engine::Vec3>>& hunterWays);

    /// Whether any of `doors` stands within the item's reach of `at`, for `Behind` to judge.
    static bool AnyInReach(engine::Vec3 at, const std::vector<Door>& doors);

    /// How far along `way` it first passes within kThrough of `door` [units], if it does.
    static std::optional<float> PassesAt(const std::vector<engine::Vec3>& way, engine::Vec3 door);

private:
    /// Far enough for the eye to be out of the leaf, near enough for the item to reach.
    static bool InReach(engine::Vec3 at, const Door& door);
};

}  // namespace bot
