/*
 * Picks a swinging door whose lock would hold up a hunter but not the bot. Behind drops doors out
 * of reach, then those on the bot's own way, and last looks for a hunter's way through the door.
 * PassesAt serves both way checks by sampling distances along the corners.
 */
#include "bot/DoorLock.h"

#include <algorithm>

#include "bot/FlatDistance.h"
#include "bot/PathFollower.h"

namespace bot {

namespace {

/// Steps along a way at which its distance to a door is looked at [units].
constexpr float kLockWayStep = 1.0f;

}  // namespace

bool DoorLock::AnyInReach(engine::Vec3 at, const std::vector<Door>& doors) {
    return std::any_of(doors.begin(), doors.end(),
                       [at](const Door& door) { return InReach(at, door); });
}

bool DoorLock::InReach(engine::Vec3 at, const Door& door) {
    const float distance = FlatDistance(at, door.at);
    return distance >= kNearest && distance <= kFarthest;
}

std::optional<float> DoorLock::PassesAt(const std::vector<engine::Vec3>& way, engine::Vec3 door) {
    if (way.empty()) return std::nullopt;
    const float length = PathFollower::Length(way);
    for (float walked = 0.0f; walked <= length; walked += kLockWayStep) {
        // The answer is a sampled distance: a door 10 ahead on a straight way gives 8, as the
        // sample at 7 is exactly 3 away and does not count.
        if (FlatDistance(PathFollower::PointAlong(way, walked), door) < kThrough) return walked;
    }
    return std::nullopt;
}

std::optional<DoorLock::Door> DoorLock::Behind(
    engine::Vec3 at, const std::vector<Door>& doors, const std::vector<engine::Vec3>& way,
    const std::vector<std::vector<engine::Vec3>>& hunterWays) {
    // Starting from the bot's place makes distances count from there, and an empty way still gets
    // its standing point checked.
    std::vector<engine::Vec3> ahead{at};
    ahead.insert(ahead.end(), way.begin(), way.end());
    for (const Door& door : doors) {
        if (!InReach(at, door)) continue;
        // Shut on its own way, the bot would stand before its own lock.
        if (const auto mine = PassesAt(ahead, door.at); mine && *mine <= kWayLooked) continue;
        for (const std::vector<engine::Vec3>& hunter : hunterWays) {
            const auto through = PassesAt(hunter, door.at);
            if (!through || *through < kHunterClear) continue;
            // The range is measured over the hunter's whole way to the bot, not just to the door.
            // The first door in list order that fits is taken, even if another is nearer.
            if (PathFollower::Length(hunter) <= kHunterRange) return door;
        }
    }
    return std::nullopt;
}

}  // namespace bot
