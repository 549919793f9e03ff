/*
 * Measures paths across the floor and keeps the bot's place on one of them. Follow takes a path
 * and sets the index of the corner to head for; Next alone moves it on, so Remaining and Ahead
 * tell what was left at the last call of Next.
 */
#include "bot/PathFollower.h"

#include "bot/FlatDistance.h"
#include "engine/core/Context.h"
#include "engine/nav/NavigationWorld.h"

namespace bot {

std::vector<engine::Vec3> PathFollower::Find(engine::Vec3 from, engine::Vec3 to) const {
    return context_.navigation->FindPath(from, to);
}

float PathFollower::Length(const std::vector<engine::Vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += FlatDistance(corners[i - 1], corners[i]);
    return length;
}

float PathFollower::LengthOr(const std::vector<engine::Vec3>& way, engine::Vec3 from,
                             engine::Vec3 to) {
    return way.size() < 2 ? FlatDistance(from, to) : Length(way);
}

// Uses up `distance` leg by leg: 7 along legs of 5 and 4 ends 2 into the second, halfway. Legs of
// no length are passed over to keep from dividing by zero, and `corners` must hold at least one
// point.
engine::Vec3 PathFollower::PointAlong(const std::vector<engine::Vec3>& corners, float distance) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float len = FlatDistance(corners[i - 1], corners[i]);
        if (distance <= len && len > 0.0f)
            return corners[i - 1] + (corners[i] - corners[i - 1]) * (distance / len);
        distance -= len;
    }
    return corners.back();
}

void PathFollower::Follow(std::vector<engine::Vec3> corners) {
    corners_ = std::move(corners);
    // The first corner is where the walk starts.
    next_ = corners_.size() > 1 ? 1 : 0;
}

// Several close corners can be passed in one call, and a passed corner stays passed even if `at`
// moves away again.
std::optional<engine::Vec3> PathFollower::Next(engine::Vec3 at) {
    while (next_ < corners_.size() && FlatDistance(at, corners_[next_]) < kCornerReach) ++next_;
    if (next_ >= corners_.size()) return std::nullopt;
    return corners_[next_];
}

float PathFollower::Remaining(engine::Vec3 at) const {
    if (next_ >= corners_.size()) return 0.0f;
    float length = FlatDistance(at, corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        length += FlatDistance(corners_[i - 1], corners_[i]);
    return length;
}

std::vector<engine::Vec3> PathFollower::Ahead() const {
    if (next_ >= corners_.size()) return {};
    return {corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end()};
}

}  // namespace bot
