#include "bot/HunterModel.h"

#include <algorithm>

#include "bot/PathFollower.h"

namespace bot {

namespace {

/// A hunter this close has the player: it walks no nearer [units].
constexpr float kTouch = 2.0f;

}  // namespace

void HunterModel::Place(const std::string& name, engine::Vec3 at) {
    Hunter& h = hunters_[name];
    h.name = name;
    h.at = at;
    h.placed = true;
}

void HunterModel::SetSpeed(const std::string& name, float speed) {
    Hunter& h = hunters_[name];
    h.name = name;
    h.speed = speed;
}

void HunterModel::Forget(const std::string& name) {
    hunters_.erase(name);
}

void HunterModel::Advance(engine::Vec3 player, float seconds) {
    for (auto& [name, h] : hunters_) {
        if (h.speed <= 0.0f || !h.placed) continue;
        std::vector<engine::Vec3> way = find_(h.at, player);
        // Off the mesh or shut out, it still comes: straight on.
        if (way.size() < 2) way = {h.at, player};
        const float reach = std::max(0.0f, PathFollower::Length(way) - kTouch);
        h.at = PathFollower::PointAlong(way, std::min(h.speed * seconds, reach));
    }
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
