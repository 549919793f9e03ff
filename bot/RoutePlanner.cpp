#include "bot/RoutePlanner.h"

#include <algorithm>
#include <numeric>

#include "bot/FlatDistance.h"

#include "game/rules/GameRules.h"

namespace bot {

namespace {

/// The player's speeds and the seconds of running a full stamina allows, as a player measures
/// them [units/s, s]; every task fills the stamina again.
constexpr float kWalk = 10.0f;
constexpr float kRun = 16.0f;
constexpr float kRunSeconds = 10.0f;
/// The running teacher's speed to a paper, and before the first one [units/s].
constexpr float kToPaper = 20.0f;
constexpr float kFirstPace = 8.0f;
/// What each paper adds to its pace after it [units/s].
constexpr float kPaceUp = 1.0f;
/// How long it grades a paper [s].
constexpr float kGrading = 2.0f;
/// A lead beyond this buys nothing more: it is worth keeping only against a hold [units].
constexpr float kEnoughLead = 30.0f;
/// The principal wakes in its office at the seventh notebook: each unit farther from there
/// is worth this much lead, up to `kFarFromOffice` [per unit, units].
constexpr float kOfficeWeight = 0.1f;
constexpr float kFarFromOffice = 150.0f;
/// Every second the round takes is worth this much lead: holds come with time [units/s].
constexpr float kSecondWeight = 1.0f;
/// Along a way, the teacher's approach is looked at this often [units].
constexpr float kHeadOnStep = 2.5f;
/// What the notebook already walked to is worth over another first, so that two near-equal
/// orders do not take turns as the bot walks [units of lead].
constexpr float kKeepFirst = 10.0f;
/// The principal's office.
constexpr engine::Vec3 kOffice{15.0f, 0.0f, 172.0f};

/// One way from a notebook to the next with the teacher after the bot.
struct Leg {
    float seconds = 0.0f;
    float closest = 0.0f;
    /// How far the teacher is behind when the bot arrives (negative: it is still away).
    float behindAtEnd = 0.0f;
};

/// Runs the last stretch its stamina covers, as it fills again at the notebook; before that it
/// walks while the teacher is away and runs on its stamina once it follows, then walks. The gap
/// counts a teacher still away by the way it would cover in the time left.
Leg Walk(float length, float lead, float behind, float pace) {
    const auto gapAt = [&](float time, float along) {
        return along + behind - pace * (time - lead);
    };
    // The gap changes at a steady rate between these points: the least is at one of them.
    float closest = gapAt(0.0f, 0.0f);
    const float walked = std::min(std::max(0.0f, length - kRun * kRunSeconds), kWalk * lead);
    float t = walked / kWalk;
    closest = std::min(closest, gapAt(t, walked));
    if (t < lead && lead < t + (length - walked) / kRun) {
        closest = std::min(closest, gapAt(lead, walked + kRun * (lead - t)));
    }
    const float run = std::min(length - walked, kRun * kRunSeconds);
    t += run / kRun;
    closest = std::min(closest, gapAt(t, walked + run));
    const float rest = length - walked - run;
    t += rest / kWalk;
    closest = std::min(closest, gapAt(t, length));
    return {t, closest, gapAt(t, length)};
}

float Score(const RoutePlanner::Outcome& o) {
    return std::min(o.closest, kEnoughLead) +
           kOfficeWeight * std::min(o.fromOffice, kFarFromOffice) - kSecondWeight * o.seconds;
}

}  // namespace

RoutePlanner::Outcome RoutePlanner::Follow(const std::vector<float>& legs, float fromOffice,
                                           const Teacher& teacher) {
    Outcome out;
    out.closest = 1e9f;
    out.fromOffice = fromOffice;
    Teacher now = teacher;
    for (const float length : legs) {
        const float pace = kFirstPace + kPaceUp * static_cast<float>(now.sends);
        const Leg leg = Walk(length, now.lead, now.behind, pace);
        out.seconds += leg.seconds;
        out.closest = std::min(out.closest, leg.closest);
        ++now.used;
        if (now.used >= game::rules::storyNotebooks) break;
        if (leg.seconds < now.toPaper) {
            // Still on its way to the last paper: sent on from there to the new one.
            const float away = (now.toPaper - leg.seconds) * kToPaper + now.behind + length;
            now.toPaper = away / kToPaper;
            now.lead = now.toPaper + kGrading;
            now.behind = 0.0f;
            ++now.sends;
        } else if (leg.seconds < now.lead) {
            // Grading: the notebook does not send it, and it comes from the last paper.
            now.lead -= leg.seconds;
            now.toPaper = 0.0f;
            now.behind += length;
        } else {
            now.toPaper = std::max(0.0f, leg.behindAtEnd) / kToPaper;
            now.lead = now.toPaper + kGrading;
            now.behind = 0.0f;
            ++now.sends;
        }
    }
    out.score = Score(out);
    return out;
}

float RoutePlanner::HeadOn(const std::vector<engine::Vec3>& corners, engine::Vec3 teacherAt,
                           float lead, float pace, float speed) {
    // At each point of the way: how far the teacher still is when the bot gets there, as the
    // teacher heads straight for it.
    float closest = 1e9f;
    float along = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const engine::Vec3 a = corners[i - 1];
        const engine::Vec3 b = corners[i];
        const float length = FlatDistance(a, b);
        for (float t = 0.0f; t < length + kHeadOnStep; t += kHeadOnStep) {
            const float u = std::min(t, length);
            const engine::Vec3 p = length > 0.0f ? a + (b - a) * (u / length) : a;
            // Passed before it follows again, it is harmless there.
            const float arrive = (along + u) / speed;
            if (arrive >= lead)
                closest = std::min(closest, FlatDistance(teacherAt, p) - pace * (arrive - lead));
            if (u >= length) break;
        }
        along += length;
    }
    return closest;
}

RoutePlanner::Outcome RoutePlanner::Plan(engine::Vec3 at, const std::vector<Stop>& left,
                                         const Teacher& teacher, const Distance& distance,
                                         const std::string& walkingTo) {
    Outcome best;
    if (left.empty()) return best;
    const std::size_t n = left.size();
    // The ways between every two of them, once.
    std::vector<float> fromHere(n);
    std::vector<float> fromOffice(n);
    std::vector<std::vector<float>> between(n, std::vector<float>(n, 0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        fromHere[i] = distance(at, left[i].where);
        fromOffice[i] = distance(left[i].where, kOffice);
        for (std::size_t j = 0; j < i; ++j)
            between[i][j] = between[j][i] = distance(left[i].where, left[j].where);
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::vector<float> legs(n);
    best.score = -1e9f;
    do {
        legs[0] = fromHere[order[0]];
        for (std::size_t i = 1; i < n; ++i) legs[i] = between[order[i - 1]][order[i]];
        // Only the seventh notebook wakes the principal.
        const bool last = teacher.used + static_cast<int>(n) >= game::rules::storyNotebooks;
        Outcome o = Follow(legs, last ? fromOffice[order[n - 1]] : kFarFromOffice, teacher);
        o.closest = std::min(o.closest, left[order[0]].headOn);
        o.score = Score(o) + (left[order[0]].name == walkingTo ? kKeepFirst : 0.0f);
        if (o.score > best.score) {
            o.order.clear();
            for (const std::size_t i : order) o.order.push_back(left[i].name);
            best = std::move(o);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

}  // namespace bot
