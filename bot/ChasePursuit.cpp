#include "bot/ChasePursuit.h"

#include <algorithm>

#include "bot/PathFollower.h"

namespace bot {

namespace {

/// The walk is played out in steps this long [s].
constexpr float kPursuitStep = 0.5f;

}  // namespace

float ChasePursuit::DistanceAt(float seconds, const ChaseRace::Pace& pace) {
    const float running = std::max(0.0f, pace.runFor) / pace.runSpeed;
    if (seconds <= running) return seconds * pace.runSpeed;
    return std::max(0.0f, pace.runFor) + (seconds - running) * pace.walkSpeed;
}

float ChasePursuit::Slack(const std::vector<engine::Vec3>& corners, const ChaseRace::Pace& pace,
                          std::vector<HunterModel::Hunter> hunters, float endPause, float backOut,
                          const HunterModel::WayFinder& find) {
    float slack = 1e9f;
    if (corners.size() < 2 || hunters.empty()) return slack;
    const float length = PathFollower::Length(corners);
    const float arrive = ChaseRace::TimeAt(length, pace);
    const float leave = arrive + endPause;
    const float back = std::clamp(backOut, 0.0f, length);
    const float end = leave + back / pace.runSpeed;
    const auto botAt = [&](float t) {
        if (t <= arrive)
            return PathFollower::PointAlong(corners, std::min(DistanceAt(t, pace), length));
        if (t <= leave) return corners.back();
        return PathFollower::PointAlong(corners, length - (t - leave) * pace.runSpeed);
    };
    for (float t = 0.0f; t < end;) {
        const float dt = std::min(kPursuitStep, end - t);
        t += dt;
        // Each hunter walks for where the bot is at the end of the step: one it would reach
        // meanwhile has it.
        const engine::Vec3 bot = botAt(t);
        for (HunterModel::Hunter& h : hunters) {
            std::vector<engine::Vec3> way = find(h.at, bot);
            // Off the mesh or shut out, it still comes: straight on.
            if (way.size() < 2) way = {h.at, bot};
            const float gap = PathFollower::Length(way) - ChaseRace::kReach;
            const float walk = h.speed * dt;
            // Caught: the later on the way, the less of it is lost.
            if (gap <= walk) return t - end;
            h.at = PathFollower::PointAlong(way, walk);
            slack = std::min(slack, (gap - walk) / h.speed);
        }
    }
    return slack;
}

}  // namespace bot
