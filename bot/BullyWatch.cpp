/*
 * Keeps the bully's last known spot from what the bot sees and hears, and reports its thanks or
 * refusal once per saying. Watch takes the percepts in order: sight and taunt set the spot, then
 * thanks clears it, and last a look at the empty spot does. Times passed as `now` must come from
 * one clock, since the gaps are measured between calls.
 */
#include "bot/BullyWatch.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "bot/FlatDistance.h"

namespace bot {

namespace {

constexpr std::string_view kWatchedBully = "Dar o Dodav";
/// Its voice: the taunt as it sees the player, the thanks as it takes an item, the no to empty
/// pockets.
constexpr std::string_view kBullyTaunt = "vo_bully_taunt";
constexpr std::string_view kBullyThanks = "vo_bully_thanks";
constexpr std::string_view kBullyDenied = "vo_bully_denied";

}  // namespace

BullyWatch::Event BullyWatch::Watch(const Percept& p, double now, const LineClear& clear) {
    if (const Sighting* seen = p.Seen(kWatchedBully)) {
        standing_ = seen->position;
        lastSeen_ = now;
    }
    // Hearing leaves `lastSeen_` alone, so a spot known by ear alone can be dropped in this same
    // call if it lies in plain view.
    if (const Hearing* taunt = Says(p, kBullyTaunt, now, taunted_)) standing_ = taunt->position;
    Event event = Event::None;
    if (Says(p, kBullyThanks, now, thanked_)) {
        standing_.reset();
        event = Event::Thanked;
    }
    // A refusal keeps the spot, and wins over a thanks starting in the same frame.
    if (Says(p, kBullyDenied, now, refused_)) event = Event::Refused;
    // Its spot in plain view and nobody there: it has left.
    if (standing_ && now - lastSeen_ >= kUnseen && SpotInView(p, clear)) standing_.reset();
    return event;
}

bool BullyWatch::SpotInView(const Percept& p, const LineClear& clear) const {
    // Raised or lowered to eye height, so the line tested is level. Needs `standing_` set, which
    // Watch checks first.
    const engine::Vec3 spot{standing_->x, p.eye.y, standing_->z};
    const float distance = FlatDistance(p.eye, spot);
    if (distance > kLookRange) return false;
    const float yaw = glm::radians(p.yaw);
    const engine::Vec3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
    const engine::Vec3 toward{spot.x - p.eye.x, 0.0f, spot.z - p.eye.z};
    // Standing on the spot counts as ahead, which avoids dividing by a distance near zero. The
    // cone reaches 25 degrees to either side.
    const bool ahead = distance < 1e-3f ||
                       glm::dot(facing, toward / distance) >= std::cos(glm::radians(kLookCone));
    return ahead && clear(p.eye, spot);
}

const Hearing* BullyWatch::Says(const Percept& p, std::string_view clip, double now,
                                double& heard) {
    const Hearing* saying = nullptr;
    for (const Hearing& h : p.heard) {
        if (h.source == kWatchedBully && h.Sounds(clip)) saying = &h;
    }
    if (saying == nullptr) return nullptr;
    const bool anew = now - heard > kVoiceGap;
    // Refreshed on every frame the clip sounds, so the gap counts from its last sound, not its
    // start: last heard at 11.5, it is new at 15 but not at 14.
    heard = now;
    return anew ? saying : nullptr;
}

}  // namespace bot
