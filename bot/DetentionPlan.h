#pragma once

#include <optional>

#include "bot/Percept.h"
#include "engine/core/Math.h"

namespace bot {

/// How the bot sits out a detention. The principal's office has one door, onto the hall at its
/// south-west corner, and while it is locked the running teacher waits at the nearest place it
/// can reach to where the player stands: at the detention spot, that is right outside the door,
/// and the lock's end hands the player to it. Standing deep by the east wall puts that place in
/// the faculty room next door instead, a long way round from the office's door; a few seconds
/// before the lock ends the bot walks to the door and leaves as it opens, with the stamina the
/// wait gave back.
class DetentionPlan {
public:
    /// Where to stand while the lock has long to run: the teacher's nearest place is then in
    /// the faculty room, beyond the east wall, and its touch does not reach through it.
    static constexpr engine::Vec3 kDeepSpot{15.0f, 0.0f, 176.0f};
    /// The office's door, and where to stand inside it, out of the reach of anyone standing at
    /// it outside.
    static constexpr engine::Vec3 kDoor{5.0f, 4.0f, 150.0f};
    static constexpr engine::Vec3 kDoorSpot{5.0f, 0.0f, 154.0f};
    /// With this many seconds of the lock left the bot runs to the door: the way from the deep
    /// spot takes a second and a half at a run, so it is there as the lock opens; the
    /// teacher's way round from the faculty room takes more than four at its best pace, and it
    /// sets out only once the bot has left the east wall.
    static constexpr int kLeaveAt = 2;

    /// The seconds the detention text says remain; none when it shows no detention.
    static std::optional<int> SecondsLeft(const Percept& p);
    /// Inside the office. The text shows wherever the player is: a spell that hits a player
    /// the test agent carries locks the office door without putting the player in.
    static bool InOffice(engine::Vec3 at);
    /// Where to stand with that many seconds of the lock left.
    static engine::Vec3 Spot(int secondsLeft);
};

}  // namespace bot
