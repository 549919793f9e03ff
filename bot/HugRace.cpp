#include "bot/HugRace.h"

#include <algorithm>

#include "bot/FlatDistance.h"

namespace bot {

namespace {
/// The way is judged at points this far apart [units].
constexpr float kHugRaceStep = 3.0f;
}  // namespace

bool HugRace::Hugged(engine::Vec3 toy, const std::vector<engine::Vec3>& corners, float speed,
                     const Sight& sees) {
    if (corners.empty() || speed <= 0.0f) return false;
    float start = 0.0f;
    for (std::size_t i = 0; i + 1 < corners.size() && start < kLookAhead; ++i) {
        const engine::Vec3 a = corners[i];
        const engine::Vec3 b = corners[i + 1];
        const float length = FlatDistance(a, b);
        for (float along = 0.0f; along < length && start + along < kLookAhead;
             along += kHugRaceStep) {
            const engine::Vec3 point = a + (b - a) * (along / length);
            // Out of its sight the toy drives on to where it last saw the bot and gives up.
            if (!sees(toy, point)) return false;
            const float toyTime =
                kTurnTime + std::max(0.0f, FlatDistance(toy, point) - kReach) / kDriveSpeed;
            if (toyTime <= (start + along) / speed) return true;
        }
        start += length;
    }
    return false;
}

}  // namespace bot
