#include "bot/TrailRace.h"

#include <algorithm>
#include <limits>

#include "bot/ChasePursuit.h"
#include "bot/HunterModel.h"
#include "bot/PathFollower.h"

namespace bot {

namespace {

/// The way is played out in steps this long [s].
constexpr float kRaceStep = 0.25f;

}  // namespace

float TrailRace::Lead(const std::vector<engine::Vec3>& corners, std::vector<Hunter> hunters,
                      const Setup& setup) {
    if (corners.size() < 2) return -std::numeric_limits<float>::max();
    const float length = std::max(0.0f, PathFollower::Length(corners) - setup.useReach);
    const float end = ChaseRace::TimeAt(length, setup.pace) + setup.stay;
    for (Hunter& h : hunters) {
        // Its way not known yet: it comes from where it is to where the bot sets out.
        if (h.route.size() < 2) h.route.push_back(corners.front());
    }
    for (float t = 0.0f; t < end;) {
        const float dt = std::min(kRaceStep, end - t);
        t += dt;
        const engine::Vec3 bot = PathFollower::PointAlong(
            corners, std::min(ChasePursuit::DistanceAt(t, setup.pace), length));
        for (Hunter& h : hunters) {
            HunterModel::Follow(h.route, bot);
            HunterModel::WalkOn(h.route, h.speed * dt);
            if (PathFollower::Length(h.route) <= ChaseRace::kReach) return t - end;
        }
    }
    float lead = std::numeric_limits<float>::max();
    for (const Hunter& h : hunters) {
        if (h.speed > 0.0f) lead = std::min(lead, PathFollower::Length(h.route) / h.speed);
    }
    return lead;
}

}  // namespace bot
