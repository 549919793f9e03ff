/*
 * Works out where the push would leave the hunter, then samples the bot's way ahead and refuses
 * the soda when a sample falls too near that place.
 */
#include "bot/SprayAim.h"

#include <algorithm>

#include "bot/FlatDistance.h"
#include "bot/PathFollower.h"

namespace bot {

namespace {

/// Steps along the way at which its clearance is looked at [units].
constexpr float kSprayWayStep = 2.0f;

}  // namespace

bool SprayAim::Worth(engine::Vec3 at, engine::Vec3 hunter, float push,
                     const std::vector<engine::Vec3>& way) {
    const float distance = FlatDistance(at, hunter);
    if (distance > kRange || distance < 1e-3f || push < kLeastPush) return false;
    const engine::Vec3 along{(hunter.x - at.x) / distance, 0.0f, (hunter.z - at.z) / distance};
    const engine::Vec3 end = hunter + along * push;
    std::vector<engine::Vec3> ahead{at};
    ahead.insert(ahead.end(), way.begin(), way.end());
    const float length = std::min(kWayLooked, PathFollower::Length(ahead));
    for (float walked = 0.0f; walked <= length; walked += kSprayWayStep) {
        // Bot at 0, hunter at 10, push 30: the push ends at 40, and a way straight on is refused
        // at the 16 sample, 24 from it.
        if (FlatDistance(PathFollower::PointAlong(ahead, walked), end) < kClearOfEnd) return false;
    }
    return true;
}

}  // namespace bot
