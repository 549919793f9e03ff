#include "bot/ChaseLookAhead.h"

#include <algorithm>

#include "bot/PathFollower.h"

namespace bot {

namespace {

/// Nothing left to take: no hunter stands in the way.
constexpr float kNoneLeft = 1e9f;

}  // namespace

std::vector<HunterModel::Hunter> ChaseLookAhead::Walked(
    const std::vector<HunterModel::Hunter>& hunters, engine::Vec3 to, float seconds, float speedUp,
    const HunterModel::WayFinder& find) {
    HunterModel model(find);
    for (const HunterModel::Hunter& h : hunters) {
        model.Place(h.name, h.at);
        model.SetSpeed(h.name, h.speed);
    }
    model.Advance(to, seconds);
    // The schoolwork done there speeds them up after.
    std::vector<HunterModel::Hunter> walked = model.Hunters();
    for (HunterModel::Hunter& h : walked) h.speed += speedUp;
    return walked;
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
