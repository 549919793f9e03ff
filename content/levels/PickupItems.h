#pragma once

#include <optional>
#include <string_view>

namespace game {

// The item id (1-10) that a pickup of this scene name gives, as the pickup rule matches names;
// nothing for any other name.
std::optional<int> PickupItemId(std::string_view name);

inline constexpr int firstItemId = 1;
inline constexpr int lastItemId = 10;

}  // namespace game
