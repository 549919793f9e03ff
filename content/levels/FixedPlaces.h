#pragma once

#include <string_view>

namespace game::fixedPlaces {

// The map's names of the places the game's rules give by coordinate (game/rules/GameRules.h):
// the map marks each with a spot of that name so the layout shows it, and the validator holds
// the spot to the rule.
inline constexpr std::string_view detentionSpotName = "DetentionSpot";
inline constexpr std::string_view principalWarpName = "PrincipalWarp";
inline constexpr std::string_view endingSpotName = "EndingSpot";
inline constexpr std::string_view playerDropName = "CrafterPlayerDrop";
inline constexpr std::string_view teacherDropName = "CrafterTeacherDrop";

}  // namespace game::fixedPlaces
