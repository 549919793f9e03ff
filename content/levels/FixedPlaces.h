#pragma once

#include <glm/vec3.hpp>
#include <string_view>

namespace game::fixedPlaces {

// Places the game's rules name by coordinate. The map marks each with a spot of the same name
// so the layout shows them; the validator holds the two to each other.
inline constexpr std::string_view detentionSpotName = "DetentionSpot";
inline constexpr glm::vec3 detentionSpot{10.0f, 4.0f, 160.0f};  // the player, in the office
inline constexpr std::string_view principalWarpName = "PrincipalWarp";
inline constexpr glm::vec3 principalWarp{10.0f, 0.0f, 170.0f};  // the principal, deeper in it
inline constexpr std::string_view endingSpotName = "EndingSpot";
inline constexpr glm::vec3 endingSpot{5.0f, 4.0f, -21.9f};  // outside the main exit
inline constexpr std::string_view playerDropName = "CrafterPlayerDrop";
inline constexpr glm::vec3 playerDrop{5.0f, 4.0f, 80.0f};  // where the crafters leave the player
inline constexpr std::string_view teacherDropName = "CrafterTeacherDrop";
inline constexpr glm::vec3 teacherDrop{5.0f, 0.0f, 125.0f};  // and the teacher

// The ending walks the player towards -z at 3 units a second: 0.7 s once, then for good.
inline constexpr float endingWalkSpeed = 3.0f;
inline constexpr float endingFirstStep = 2.1f;

// The bully never appears closer than this to the player.
inline constexpr float bullyMinDistance = 20.0f;
inline constexpr float bullyRaise = 5.0f;  // it stands 5 above its wander point

// The crafters shows itself only when the player is this far from it.
inline constexpr float craftersShowDistance = 60.0f;

inline constexpr int wanderPoints = 29;
inline constexpr int hallWanderPoints = 16;  // points 0-15; the rest stand in rooms
inline constexpr int notebooks = 7;
inline constexpr int gates = 4;
inline constexpr int endlessNotebooks = 6;
inline constexpr float pickupDistance = 10.0f;  // the pickup rule's reach

}  // namespace game::fixedPlaces
