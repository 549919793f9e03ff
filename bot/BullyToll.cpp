/*
 * Weighs walking into the bully against walking round it. Odds gives a filled slot its share of
 * the draw, Toll sums those shares into an expected loss, and Choose adds the loss to the direct
 * way's length and looks for a shorter detour through one of the given points. Passes is the
 * common test of reach, for the direct way and for both halves of a detour. Nothing is kept
 * between calls.
 */
#include "bot/BullyToll.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "bot/FlatDistance.h"
#include "bot/PathFollower.h"

namespace bot {

namespace {

/// The bully's draw, rounded to a slot: slot 1 (the middle) half the time, the others a quarter.
constexpr std::array<float, 3> kTollDraw{0.25f, 0.5f, 0.25f};
/// A way ends at its place when it ends this close [units].
constexpr float kTollWayEnds = 2.0f;

bool TollEndsAt(const std::vector<engine::Vec3>& way, engine::Vec3 place) {
    return !way.empty() && FlatDistance(way.back(), place) < kTollWayEnds;
}

}  // namespace

float BullyToll::Odds(const Slots& slots, int slot) {
    float filled = 0.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].empty()) filled += kTollDraw[i];
    }
    const auto index = static_cast<std::size_t>(slot);
    // `slot` must be 0 to 2, as it indexes the array unchecked. With all slots empty this return
    // also avoids dividing by zero.
    if (filled <= 0.0f || slots[index].empty()) return 0.0f;
    // Drawing again on an empty slot comes to sharing the odds among the filled ones: with slots 0
    // and 1 filled, `filled` is 0.75, so slot 1 goes with 2/3 and slot 0 with 1/3.
    return kTollDraw[index] / filled;
}

float BullyToll::Toll(const Slots& slots, const Worths& worths) {
    float toll = 0.0f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto worth = worths.find(slots[i]);
        if (worth != worths.end()) toll += Odds(slots, static_cast<int>(i)) * worth->second;
    }
    return toll;
}

bool BullyToll::Passes(const std::vector<engine::Vec3>& way, engine::Vec3 bully) {
    // A single corner makes no segment, so it is measured as a point; an empty way falls through
    // to false.
    if (way.size() == 1) return FlatDistance(way.front(), bully) < kReach;
    for (std::size_t i = 1; i < way.size(); ++i) {
        if (FlatDistanceToSegment(way[i - 1], way[i], bully) < kReach) return true;
    }
    return false;
}

BullyToll::Way BullyToll::Choose(engine::Vec3 goal, std::vector<engine::Vec3> direct,
                                 engine::Vec3 bully, float toll,
                                 const std::vector<engine::Vec3>& via, const Find& find) {
    if (direct.empty() || !Passes(direct, bully)) return {std::move(direct), Pass::Clear, 0.0f};
    const engine::Vec3 from = direct.front();
    const engine::Vec3 end = direct.back();
    // Paying costs the toll; a way round is taken when it is shorter than the way in and that.
    float bestLength = PathFollower::Length(direct) + toll;
    std::vector<engine::Vec3> best;
    for (const engine::Vec3 point : via) {
        if (FlatDistance(point, bully) < kReach || FlatDistance(point, goal) < kTollWayEnds)
            continue;
        std::vector<engine::Vec3> there = find(from, point);
        const std::vector<engine::Vec3> on = find(point, goal);
        // Both halves must really arrive, the second where the direct way ends, which may be short
        // of `goal`. This also rules out empty ways before `on.begin() + 1` below.
        if (!TollEndsAt(there, point) || !TollEndsAt(on, end)) continue;
        if (Passes(there, bully) || Passes(on, bully)) continue;
        const float length = PathFollower::Length(there) + PathFollower::Length(on);
        // A tie goes to paying: with a direct way of 30 and a toll of 20, a detour of 49 is taken
        // and one of 50 is not.
        if (length >= bestLength) continue;
        bestLength = length;
        there.insert(there.end(), on.begin() + 1, on.end());
        best = std::move(there);
    }
    if (best.empty()) return {std::move(direct), Pass::Pays, toll};
    return {std::move(best), Pass::GoesRound, 0.0f};
}

}  // namespace bot
