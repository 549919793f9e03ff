#include "bot/SightRace.h"

#include <algorithm>

#include "bot/FlatDistance.h"

namespace bot {

namespace {
/// The way is judged at points this far apart [units].
constexpr float kSightRaceStep = 3.0f;
}  // namespace

bool SightRace::Caught(const Chaser& chaser, engine::Vec3 eye,
                       const std::vector<engine::Vec3>& corners, float speed, const Sight& sees) {
    if (corners.empty() || speed <= 0.0f) return false;
    float start = 0.0f;
    for (std::size_t i = 0; i + 1 < corners.size() && start < kLookAhead; ++i) {
        const engine::Vec3 a = corners[i];
        const engine::Vec3 b = corners[i + 1];
        const float length = FlatDistance(a, b);
        for (float along = 0.0f; along < length && start + along < kLookAhead;
             along += kSightRaceStep) {
            const engine::Vec3 point = a + (b - a) * (along / length);
            const float distance = FlatDistance(eye, point);
            // Out of its sight it goes on to where it last saw the bot and gives up.
            if (distance > chaser.sight || !sees(eye, point)) return false;
            const float comes =
                chaser.turnTime + std::max(0.0f, distance - chaser.reach) / chaser.speed;
            if (comes <= (start + along) / speed) return true;
        }
        start += length;
    }
    return false;
}

}  // namespace bot
