/*
 * Keeps one throw as a flat start point, a unit direction and a time, all set by Thrown. Coming
 * weighs the distance flown against the bot's place along that line. Offset and Away use its place
 * to the side.
 */
#include "bot/SpellLine.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace bot {

namespace {

/// Closer than this to the line, the side the bot is on is no side at all [units].
constexpr float kOnTheLine = 0.1f;

engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void SpellLine::Thrown(engine::Vec3 from, engine::Vec3 target, double now) {
    const engine::Vec3 line = Flat(target - from);
    const float length = glm::length(line);
    // A zero length gives no direction, so the previous throw stays as it was.
    if (length <= 0.0f) return;
    from_ = Flat(from);
    along_ = line / length;
    thrownAt_ = now;
}

bool SpellLine::Coming(engine::Vec3 at, double now) const {
    const double flown = now - thrownAt_;
    if (flown < 0.0 || flown > kLife) return false;
    const float ahead = glm::dot(Flat(at) - from_, along_);
    // With the bot 30 ahead, the spell is coming until it has flown 33, at 1.1 s.
    return static_cast<float>(flown) * kSpeed < ahead + kPast;
}

float SpellLine::Offset(engine::Vec3 at) const {
    const engine::Vec3 right{along_.z, 0.0f, -along_.x};
    return glm::dot(Flat(at) - from_, right);
}

engine::Vec3 SpellLine::Away(engine::Vec3 at, engine::Vec3 fallback) const {
    const float offset = Offset(at);
    if (std::abs(offset) < kOnTheLine) return fallback;
    const engine::Vec3 right{along_.z, 0.0f, -along_.x};
    return offset > 0.0f ? right : -right;
}

}  // namespace bot
