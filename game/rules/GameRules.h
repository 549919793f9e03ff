#pragma once

#include <glm/vec3.hpp>

/// The fixed values of the game's rules: places, speeds and counts that the components, the
/// scene builders and the map validator all use. Each is written here once. Values a scene
/// may choose for itself live in content/Tuning.h instead.
namespace game::rules {

/// Where detention puts the player [world units].
inline constexpr glm::vec3 detentionSpot{10.0f, 4.0f, 160.0f};
/// Where the ending puts the player, facing the bus [world units].
inline constexpr glm::vec3 endingSpot{5.0f, 4.0f, -21.9f};

}  // namespace game::rules
