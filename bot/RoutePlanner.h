#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// Plans the order of the first round's notebooks against the running teacher. Each of the
/// first six sends the teacher to its paper at its fastest and keeps it there two seconds, then
/// it follows the player again a little faster than before; the seventh does not send it away
/// and wakes the principal in the office. The order that keeps the teacher farthest behind at
/// its closest, ends with the seventh far from the office, and is not much longer, comes first.
class RoutePlanner {
public:
    /// A notebook still to use.
    struct Stop {
        std::string name;
        engine::Vec3 where{0.0f};
        /// How close the teacher comes on the way there from the bot's place, when the bot
        /// knows where it is (see HeadOn) [units].
        float headOn = 1e9f;
    };
    /// What the bot knows of the running teacher when it plans.
    struct Teacher {
        /// Notebooks used so far; six sends make it no faster, the seventh is the last.
        int used = 0;
        /// How many of them sent it away: each made it a unit per second faster.
        int sends = 0;
        /// Seconds until it follows the bot again (0: it follows now) [s].
        float lead = 0.0f;
        /// How far behind the bot it starts, along the bot's way, when it follows [units].
        float behind = 0.0f;
        /// Of the lead, the seconds it is still on its way to the paper: a notebook used
        /// sooner sends it on to the new one [s]; the rest it grades and cannot be sent.
        float toPaper = 0.0f;
    };
    /// How a planned order plays out, as the model sees it.
    struct Outcome {
        std::vector<std::string> order;
        /// The closest the teacher comes on the way, the seventh's arrival included [units].
        float closest = 0.0f;
        /// How long the whole round takes [s].
        float seconds = 0.0f;
        /// From the last notebook to the principal's office [units].
        float fromOffice = 0.0f;
        float score = 0.0f;
    };
    /// The length of the way between two places [units].
    using Distance = std::function<float(engine::Vec3, engine::Vec3)>;

    /// The best order from `at` through every one of `left`; empty when none is left. An order
    /// that starts with `walkingTo`, the notebook the bot already walks to, keeps an edge.
    static Outcome Plan(engine::Vec3 at, const std::vector<Stop>& left, const Teacher& teacher,
                        const Distance& distance, const std::string& walkingTo = "");
    /// How the order `left` (as given) plays out from `at`, over the distances `legs`
    /// (`legs[0]` from `at` to the first, `legs[i]` from the i-th to the next) and
    /// `fromOffice` from the last one to the office.
    static Outcome Follow(const std::vector<float>& legs, float fromOffice, const Teacher& teacher);
    /// How close a teacher at `teacherAt`, following in `lead` seconds at `pace`, comes to the
    /// bot on the way `corners` at `speed`: negative when it meets the bot on the way, as when
    /// the way leads back past it [units, s, units/s].
    static float HeadOn(const std::vector<engine::Vec3>& corners, engine::Vec3 teacherAt,
                        float lead, float pace, float speed);
};

}  // namespace bot
