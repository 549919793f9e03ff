#include "bot/Avoidance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

#include "bot/FlatDistance.h"
#include "game/rules/GameRules.h"

namespace bot {

namespace {

/// The characters whose touch holds the player, and how far it reaches from their centre to the
/// bot's: their touch volume and the bot's own body of 1 [units]. The bully only stands in the
/// way and the path finds another; the spell is stepped off its line elsewhere, and so is Zurud
/// Uduve, which drives at 30 at a player it sees. Vureruvi runs at 20 at a player it sees
/// within 80: no step chosen ahead keeps out of the way of either, and stepping about only
/// loses time to the teacher.
constexpr std::array<std::pair<std::string_view, float>, 3> kReaches{{
    {"Reduzu", 3.0f},
    {"TestAgent", 3.0f},
    {"Dizez Ezodu", 4.0f},
}};
/// How far ahead a step is judged: long enough to see a roamer at 12 coming down a hall, short
/// enough that its straight course still holds [s].
constexpr float kHorizon = 2.0f;
/// The step of that look ahead [s].
constexpr float kTick = 0.1f;
/// Room kept beyond a reach, for the frames between a decision and the step [units].
constexpr float kSafety = 1.0f;
/// A character's velocity is measured over sightings at least this far apart [s].
constexpr double kVelocityBase = 0.2;
/// Sightings farther apart than this begin a new measure: it may have turned meanwhile [s].
constexpr double kSightingGap = 0.6;
/// Out of view this long, a character's course is no longer foreseen [s].
constexpr double kTrackMemory = 2.5;
/// Faster than this between sightings it was carried or put somewhere, not walking [units/s].
constexpr float kFastestCourse = 35.0f;
/// Only characters this close are worth a thought: the fastest, at 25, covers it in the look
/// ahead with the bot running at it [units].
constexpr float kConsidered = 80.0f;
/// The ways round tried for an evasive step, spread over the full turn.
constexpr int kHeadings = 16;
/// What the bot moves at, walking and running [units/s].
constexpr float kAvoidWalk = game::rules::restoredWalkSpeed;
constexpr float kAvoidRun = game::rules::restoredRunSpeed;
/// What running costs in units of progress: the stamina is wanted for the teacher.
constexpr float kRunCost = 1.0f;
/// What each unit of room beyond the safety is worth in units of progress, up to a few.
constexpr float kRoomWorth = 0.5f;
constexpr float kRoomCounted = 4.0f;

engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

float Avoidance::Reach(std::string_view name) {
    for (const auto& [who, reach] : kReaches) {
        if (who == name) return reach;
    }
    return 0.0f;
}

void Avoidance::Track(const Percept& p, double now) {
    for (const Sighting& s : p.seen) {
        if (Reach(s.name) <= 0.0f) continue;
        Tracked& t = tracked_[s.name];
        if (now - t.when > kSightingGap) {
            // Seen again after a while: its old course says nothing of its new one.
            t.anchor = s.position;
            t.anchorWhen = now;
            t.velocity = engine::Vec3{0.0f};
        } else if (now - t.anchorWhen >= kVelocityBase) {
            const engine::Vec3 moved = Flat(s.position - t.anchor);
            const engine::Vec3 velocity = moved / static_cast<float>(now - t.anchorWhen);
            t.velocity = glm::length(velocity) > kFastestCourse ? engine::Vec3{0.0f} : velocity;
            t.anchor = s.position;
            t.anchorWhen = now;
        }
        t.at = s.position;
        t.when = now;
    }
}

std::optional<engine::Vec3> Avoidance::Predict(std::string_view name, double now,
                                               float ahead) const {
    const auto found = tracked_.find(name);
    if (found == tracked_.end() || now - found->second.when > kTrackMemory) return std::nullopt;
    const Tracked& t = found->second;
    return t.at + t.velocity * static_cast<float>(now - t.when + ahead);
}

float Avoidance::Clearance(engine::Vec3 at, engine::Vec3 velocity, float room, double now) const {
    const float speed = glm::length(Flat(velocity));
    const engine::Vec3 direction = speed > 0.0f ? Flat(velocity) / speed : engine::Vec3{0.0f};
    float least = 1e9f;
    for (const auto& [name, t] : tracked_) {
        const float reach = Reach(name);
        if (now - t.when > kTrackMemory || FlatDistance(at, t.at) > kConsidered) continue;
        for (float ahead = 0.0f; ahead <= kHorizon + 1e-3f; ahead += kTick) {
            const engine::Vec3 self = at + direction * std::min(speed * ahead, room);
            const engine::Vec3 them = t.at + t.velocity * static_cast<float>(now - t.when + ahead);
            least = std::min(least, FlatDistance(self, them) - reach);
        }
    }
    return least;
}

std::optional<Avoidance::Move> Avoidance::Evade(engine::Vec3 at, engine::Vec3 want, bool running,
                                                bool canRun, double now, const Room& room) const {
    const float speed = running ? kAvoidRun : kAvoidWalk;
    const auto roomAlong = [&](engine::Vec3 direction, float pace) {
        return pace > 0.0f ? room(at, direction, pace * kHorizon) : 0.0f;
    };
    const float own = Clearance(at, want * speed, roomAlong(want, speed), now);
    if (own >= kSafety) return std::nullopt;
    Move best;
    float bestScore = -1e9f;
    float bestClearance = -1e9f;
    bool bestSafe = false;
    const auto consider = [&](engine::Vec3 direction, float pace) {
        const float free = roomAlong(direction, pace);
        const float clear = Clearance(at, direction * pace, free, now);
        const bool safe = clear >= kSafety;
        // Progress is what the step gains toward the bot's own way before a wall stops it.
        const float progress = glm::dot(direction, want) * std::min(free / kHorizon, kAvoidWalk);
        const float score = progress + kRoomWorth * std::min(clear - kSafety, kRoomCounted) -
                            (pace > kAvoidWalk ? kRunCost : 0.0f);
        // A safe step beats every unsafe one; among the unsafe, the one that keeps most room.
        const bool better =
            safe ? (!bestSafe || score > bestScore) : (!bestSafe && clear > bestClearance);
        if (!better) return;
        bestSafe = safe;
        bestScore = score;
        bestClearance = clear;
        best.direction = pace > 0.0f ? direction : engine::Vec3{0.0f};
        best.run = pace > kAvoidWalk;
    };
    consider(engine::Vec3{0.0f}, 0.0f);
    for (int i = 0; i < kHeadings; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kHeadings;
        const engine::Vec3 direction{std::sin(angle), 0.0f, std::cos(angle)};
        // Already running, it keeps running: letting go of the run is the teacher's business.
        if (!running) consider(direction, kAvoidWalk);
        if (canRun || running) consider(direction, kAvoidRun);
    }
    // Who it keeps away from: the one foreseen nearest.
    float nearest = 1e9f;
    for (const auto& entry : tracked_) {
        const std::string& name = entry.first;
        const auto there = Predict(name, now, 0.0f);
        if (!there || FlatDistance(at, *there) >= nearest) continue;
        nearest = FlatDistance(at, *there);
        best.from = name;
        best.threat = *there;
    }
    return best;
}

}  // namespace bot
