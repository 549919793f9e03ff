/*
 * Reads the detention countdown from the screen texts, tests a place against the office floor and
 * picks the standing spot for the seconds left. No state is kept between calls.
 */
#include "bot/DetentionPlan.h"

#include <regex>

namespace bot {

namespace {

/// The principal's office, as a player walks it [units]: one rectangle of floor.
constexpr float kDetentionOfficeWest = 0.0f;
constexpr float kDetentionOfficeEast = 20.0f;
constexpr float kDetentionOfficeSouth = 150.0f;
constexpr float kDetentionOfficeNorth = 180.0f;

}  // namespace

std::optional<int> DetentionPlan::SecondsLeft(const Percept& p) {
    // `[\s\S]` also matches line breaks, so the count may stand on a later line than the heading.
    static const std::regex counted(R"(You have detention![\s\S]*?(\d+) seconds remain)");
    for (const ScreenText& t : p.texts) {
        std::smatch m;
        if (std::regex_search(t.text, m, counted)) return std::stoi(m[1].str());
    }
    return std::nullopt;
}

bool DetentionPlan::InOffice(engine::Vec3 at) {
    // The edges count as outside, so a point in the doorway at z = 150 is not in the office.
    return at.x > kDetentionOfficeWest && at.x < kDetentionOfficeEast &&
           at.z > kDetentionOfficeSouth && at.z < kDetentionOfficeNorth;
}

engine::Vec3 DetentionPlan::Spot(int secondsLeft) {
    return secondsLeft <= kLeaveAt ? kDoorSpot : kDeepSpot;
}

}  // namespace bot
