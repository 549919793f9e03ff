#include "bot/ChaseLookAhead.h"

#include <algorithm>

#include "bot/PathFollower.h"

namespace bot {

namespace {

/// A hunter this close has the player: it walks no nearer [units].
constexpr float kTouch = 2.0f;
/// Nothing left to take: no hunter stands in the way.
constexpr float kNoneLeft = 1e9f;

}  // namespace

std::vector<HunterModel::Hunter> ChaseLookAhead::Walked(std::vector<HunterModel::Hunter> hunters,
                                                        engine::Vec3 to, float seconds,
                                                        float speedUp,
                                                        const HunterModel::WayFinder& find) {
    for (HunterModel::Hunter& h : hunters) {
        std::vector<engine::Vec3> way = find(h.at, to);
        if (way.size() < 2) way = {h.at, to};
        const float reach = std::max(0.0f, PathFollower::Length(way) - kTouch);
        h.at = PathFollower::PointAlong(way, std::min(h.speed * seconds, reach));
        h.speed += speedUp;
    }
    return hunters;
}

float ChaseLookAhead::LeadOn(engine::Vec3 from, const std::vector<engine::Vec3>& rest,
                             const std::vector<HunterModel::Hunter>& hunters, const Legs& legs,
                             int depth, const HunterModel::WayFinder& find) {
    if (depth <= 0 || rest.empty()) return kNoneLeft;
    float best = -kNoneLeft;
    bool found = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::vector<engine::Vec3> way = find(from, rest[i]);
        if (way.size() < 2) continue;
        found = true;
        float lead = ChaseRace::Slack(way, legs.pace, hunters, legs.stay, legs.backOut, find);
        // A leg already worse than the best found cannot make its order better.
        if (lead <= best) continue;
        std::vector<engine::Vec3> after = rest;
        after.erase(after.begin() + static_cast<std::ptrdiff_t>(i));
        if (depth > 1 && !after.empty()) {
            const float seconds =
                ChaseRace::TimeAt(PathFollower::Length(way), legs.pace) + legs.stay;
            lead = std::min(
                lead, LeadOn(rest[i], after, Walked(hunters, rest[i], seconds, legs.speedUp, find),
                             legs, depth - 1, find));
        }
        best = std::max(best, lead);
    }
    // Shut off from every one (a closed door), the look ahead knows nothing.
    return found ? best : kNoneLeft;
}

}  // namespace bot
