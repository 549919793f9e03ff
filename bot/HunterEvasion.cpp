#include "bot/HunterEvasion.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "bot/ChaseRace.h"
#include "bot/FlatDistance.h"

namespace bot {

namespace {

/// How far ahead a step is judged: a hunter steering at the bot turns with it, so a straight
/// step says little beyond half a second, and the run after it is judged by its lead [s].
constexpr float kHuntStep = 0.5f;
/// The step of that look ahead [s].
constexpr float kHuntTick = 0.05f;
/// Room kept beyond the touch during a step: the hunter's way bends round the desks, the bot's
/// view of it is a frame old [units].
constexpr float kHuntSafety = 2.0f;
/// The lead over every hunter the run to the goal should keep: a step short of it goes round
/// them instead [s].
constexpr float kHuntLeadWanted = 0.0f;
/// The run to the goal is judged at points this far apart [units].
constexpr float kHuntSampleEvery = 2.0f;
/// What each unit of room beyond the safety is worth against a second of lead, up to a few:
/// passing a hunter wider keeps the next step free.
constexpr float kHuntRoomWorth = 0.02f;
constexpr float kHuntRoomCounted = 4.0f;
/// The ways round tried, spread over the full turn.
constexpr int kHuntHeadings = 16;
/// A corner of a hunter's way counts as reached this close [units].
constexpr float kHuntCornerReach = 0.5f;
engine::Vec3 Toward(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec3 d{to.x - from.x, 0.0f, to.z - from.z};
    const float length = glm::length(d);
    if (length <= step) return {to.x, from.y, to.z};
    return from + d * (step / length);
}

/// A hunter as the step leaves it: where it is and the corners of its way still to go round.
struct HuntFollowed {
    engine::Vec3 at{0.0f};
    std::size_t corner = 0;
};

/// How far the hunter has to `to`: round the corners left, then straight.
float HuntDistance(const HuntFollowed& h, const std::vector<engine::Vec3>& way, engine::Vec3 to) {
    float length = 0.0f;
    engine::Vec3 from = h.at;
    for (std::size_t i = h.corner; i < way.size(); ++i) {
        length += FlatDistance(from, way[i]);
        from = way[i];
    }
    return length + FlatDistance(from, to);
}

}  // namespace

HunterEvasion::Outcome HunterEvasion::Judge(const Self& self, engine::Vec3 direction, float speed,
                                            float free,
                                            const std::vector<HunterModel::Hunter>& hunters,
                                            const std::vector<std::vector<engine::Vec3>>& ways) {
    Outcome outcome{1e9f, 1e9f};
    const engine::Vec3 end = self.at + direction * std::min(speed * kHuntStep, free);
    const float run = FlatDistance(end, self.goal);
    for (std::size_t i = 0; i < hunters.size(); ++i) {
        const HunterModel::Hunter& h = hunters[i];
        const std::vector<engine::Vec3> none;
        const std::vector<engine::Vec3>& way = i < ways.size() ? ways[i] : none;
        HuntFollowed them{h.at, 0};
        for (float t = 0.0f; t <= kHuntStep + 1e-3f; t += kHuntTick) {
            const engine::Vec3 at = self.at + direction * std::min(speed * t, free);
            outcome.clearance =
                std::min(outcome.clearance, FlatDistance(at, them.at) - ChaseRace::kReach);
            // It steers round the corners between, then straight at where the bot is now.
            float step = h.speed * kHuntTick;
            while (them.corner < way.size() &&
                   FlatDistance(them.at, way[them.corner]) <= step + kHuntCornerReach) {
                step -= std::min(step, FlatDistance(them.at, way[them.corner]));
                them.at = way[them.corner];
                ++them.corner;
            }
            them.at = Toward(them.at, them.corner < way.size() ? way[them.corner] : at, step);
        }
        // From the step's end the bot runs straight to its goal: how much sooner than the
        // hunter is it at each point of that run?
        for (float along = 0.0f;; along = std::min(along + kHuntSampleEvery, run)) {
            const engine::Vec3 point = run > 0.0f ? end + (self.goal - end) * (along / run) : end;
            const float hunterTime =
                std::max(0.0f, HuntDistance(them, way, point) - ChaseRace::kReach) / h.speed;
            outcome.lead = std::min(outcome.lead, hunterTime - along / self.speed);
            if (along >= run) break;
        }
    }
    return outcome;
}

std::optional<HunterEvasion::Move> HunterEvasion::Evade(
    const Self& self, const std::vector<HunterModel::Hunter>& hunters, const Room& room,
    const HunterModel::WayFinder& find) {
    if (hunters.empty() || self.speed <= 0.0f) return std::nullopt;
    // Each hunter's way to the bot: the corners between are where it must go round a wall.
    std::vector<std::vector<engine::Vec3>> ways;
    for (const HunterModel::Hunter& h : hunters) {
        std::vector<engine::Vec3> way = find(h.at, self.at);
        std::vector<engine::Vec3> between;
        if (way.size() > 2) between.assign(way.begin() + 1, way.end() - 1);
        ways.push_back(std::move(between));
    }
    const float reach = self.speed * kHuntStep;
    const auto judge = [&](engine::Vec3 direction, float speed) {
        const float free = speed > 0.0f ? room(self.at, direction, reach) : 0.0f;
        return Judge(self, direction, speed, free, hunters, ways);
    };
    const engine::Vec3 toGoal{self.goal.x - self.at.x, 0.0f, self.goal.z - self.at.z};
    const float toGoalLength = glm::length(toGoal);
    const engine::Vec3 want = toGoalLength > 0.0f ? toGoal / toGoalLength : engine::Vec3{0.0f};
    const float ownSpeed = toGoalLength > 0.0f ? self.speed : 0.0f;
    const Outcome own = judge(want, ownSpeed);
    if (own.clearance >= kHuntSafety && own.lead >= kHuntLeadWanted) return std::nullopt;
    Move best;
    float bestScore = -1e9f;
    float bestClearance = -1e9f;
    bool bestSafe = false;
    const auto consider = [&](engine::Vec3 direction, float speed, const Outcome& outcome) {
        const bool safe = outcome.clearance >= kHuntSafety;
        const float score =
            outcome.lead +
            kHuntRoomWorth * std::min(outcome.clearance - kHuntSafety, kHuntRoomCounted);
        // A safe step beats every unsafe one; among the unsafe, the one that keeps most room.
        const bool better = safe ? (!bestSafe || score > bestScore)
                                 : (!bestSafe && outcome.clearance > bestClearance);
        if (!better) return;
        bestSafe = safe;
        bestScore = score;
        bestClearance = outcome.clearance;
        best.direction = speed > 0.0f ? direction : engine::Vec3{0.0f};
    };
    consider(want, ownSpeed, own);
    consider(engine::Vec3{0.0f}, 0.0f, judge(engine::Vec3{0.0f}, 0.0f));
    for (int i = 0; i < kHuntHeadings; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kHuntHeadings;
        const engine::Vec3 direction{std::sin(angle), 0.0f, std::cos(angle)};
        consider(direction, self.speed, judge(direction, self.speed));
    }
    // Who it keeps away from: the nearest.
    float nearest = 1e9f;
    for (const HunterModel::Hunter& h : hunters) {
        if (FlatDistance(self.at, h.at) >= nearest) continue;
        nearest = FlatDistance(self.at, h.at);
        best.from = h.name;
        best.threat = h.at;
    }
    return best;
}

}  // namespace bot
