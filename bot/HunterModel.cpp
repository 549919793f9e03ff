#include "bot/HunterModel.h"

#include <algorithm>

#include "bot/FlatDistance.h"
#include "bot/PathFollower.h"

namespace bot {

namespace {

/// A hunter this close has the player: it walks no nearer [units].
constexpr float kTouch = 2.0f;
/// A player this near a stretch of a hunter's way is back on it, and a hunter seen this near
/// where the model has it is on its way [units].
constexpr float kOnRoute = 4.0f;
/// The trail is kept as points at least this far apart [units].
constexpr float kTrailStep = 2.0f;

}  // namespace

void HunterModel::Place(const std::string& name, engine::Vec3 at) {
    Hunter& h = hunters_[name];
    h.name = name;
    h.at = at;
    h.placed = true;
    // Seen where the model has it, it keeps to its way; seen elsewhere, its way is not known.
    std::vector<engine::Vec3>& route = routes_[name];
    if (route.empty() || FlatDistance(route.front(), at) > kOnRoute) {
        route.clear();
    } else {
        route.front() = at;
    }
}

void HunterModel::SetSpeed(const std::string& name, float speed) {
    Hunter& h = hunters_[name];
    h.name = name;
    h.speed = speed;
}

void HunterModel::Forget(const std::string& name) {
    hunters_.erase(name);
    routes_.erase(name);
}

void HunterModel::Advance(engine::Vec3 player, float seconds) {
    for (auto& [name, h] : hunters_) {
        if (h.speed <= 0.0f || !h.placed) continue;
        std::vector<engine::Vec3>& route = routes_[name];
        if (route.empty()) {
            route = find_(h.at, player);
            // Off the mesh or shut out, it still comes: straight on.
            if (route.size() < 2) route = {h.at, player};
        } else {
            Follow(route, player);
        }
        WalkOn(route, h.speed * seconds);
        h.at = route.front();
    }
}

std::vector<engine::Vec3> HunterModel::Route(const std::string& name) const {
    const auto found = routes_.find(name);
    return found == routes_.end() ? std::vector<engine::Vec3>{} : found->second;
}
void HunterModel::Follow(std::vector<engine::Vec3>& route, engine::Vec3 player) {
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        if (FlatDistanceToSegment(route[i - 1], route[i], player) < kOnRoute) {
            route.resize(i);
            break;
        }
    }
    if (route.size() < 2 || FlatDistance(route.back(), player) > kTrailStep) {
        route.push_back(player);
    } else {
        route.back() = player;
    }
}

void HunterModel::WalkOn(std::vector<engine::Vec3>& route, float distance) {
    if (route.size() < 2) return;
    distance = std::min(distance, std::max(0.0f, PathFollower::Length(route) - kTouch));
    engine::Vec3 at = route.front();
    std::size_t next = 1;
    for (; next < route.size(); ++next) {
        const float len = FlatDistance(at, route[next]);
        if (distance < len) {
            at += (route[next] - at) * (distance / len);
            break;
        }
        distance -= len;
        at = route[next];
    }
    next = std::min(next, route.size() - 1);
    route.erase(route.begin(), route.begin() + static_cast<std::ptrdiff_t>(next - 1));
    route.front() = at;
}

std::optional<engine::Vec3> HunterModel::Where(const std::string& name) const {
    const auto found = hunters_.find(name);
    if (found == hunters_.end()) return std::nullopt;
    return found->second.at;
}

std::vector<HunterModel::Hunter> HunterModel::Hunters() const {
    std::vector<Hunter> placed;
    for (const auto& [name, h] : hunters_) {
        if (h.speed > 0.0f && h.placed) placed.push_back(h);
    }
    return placed;
}

}  // namespace bot
