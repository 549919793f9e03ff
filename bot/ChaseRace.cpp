/*
 * Races the bot against each hunter to points sampled along a way and keeps the smallest margin.
 * Slack walks the corners, gets the bot's time from TimeAt and the hunter's from the length of the
 * way that the finder gives it to the same point. The end and the way back out are judged last,
 * since their times build on the whole distance walked.
 */
#include "bot/ChaseRace.h"

#include <algorithm>

#include "bot/FlatDistance.h"
#include "bot/PathFollower.h"

namespace bot {

namespace {

/// The way is judged at points this far apart [units].
constexpr float kSampleEvery = 15.0f;

float WayLength(engine::Vec3 from, engine::Vec3 to, const HunterModel::WayFinder& find) {
    return PathFollower::LengthOr(find(from, to), from, to);
}

}  // namespace

float ChaseRace::TimeAt(float distance, const Pace& pace) {
    // Running 20 of 50 units at 16 and walking the rest at 10 takes 1.25 + 3 = 4.25 s. The clamp
    // needs a distance of zero or more.
    const float run = std::clamp(pace.runFor, 0.0f, distance);
    return run / pace.runSpeed + (distance - run) / pace.walkSpeed;
}

float ChaseRace::Slack(const std::vector<engine::Vec3>& corners, const Pace& pace,
                       const std::vector<HunterModel::Hunter>& hunters, float endPause,
                       float backOut, const HunterModel::WayFinder& find) {
    float slack = 1e9f;
    if (corners.empty() || hunters.empty()) return slack;
    const auto judge = [&](engine::Vec3 point, float botTime) {
        for (const HunterModel::Hunter& h : hunters) {
            const float hunterTime =
                std::max(0.0f, WayLength(h.at, point, find) - kReach) / h.speed;
            slack = std::min(slack, hunterTime - botTime);
        }
    };
    float walked = 0.0f;
    float nextSample = kSampleEvery;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const engine::Vec3 a = corners[i - 1];
        const engine::Vec3 b = corners[i];
        const float len = FlatDistance(a, b);
        // Samples are spaced over the whole way, not per leg: with two legs of 20 they fall at 15
        // and 30, the second 10 into the second leg. Corners at the same place have no length to
        // divide by.
        while (len > 0.0f && nextSample < walked + len) {
            judge(a + (b - a) * ((nextSample - walked) / len), TimeAt(nextSample, pace));
            nextSample += kSampleEvery;
        }
        walked += len;
    }
    const float atEnd = TimeAt(walked, pace) + endPause;
    judge(corners.back(), atEnd);
    if (backOut > 0.0f) {
        const float from = std::max(0.0f, walked - backOut);
        judge(PathFollower::PointAlong(corners, from), atEnd + (walked - from) / pace.runSpeed);
    }
    return slack;
}

}  // namespace bot
