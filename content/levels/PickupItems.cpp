#include "content/levels/PickupItems.h"

#include <array>

namespace game {

std::optional<int> PickupItemId(std::string_view name) {
    constexpr std::array<std::string_view, 10> names{
        "Pickup_EnergyFlavoredDuderBar",
        "Pickup_YellowDoorLock",
        "Pickup_Key",
        "Pickup_ZERUR",
        "Pickup_Quarter",
        "Pickup_Tape",
        "Pickup_AlarmClock",
        "Pickup_WD-3D",
        "Pickup_SafetyScissors",
        "Pickup_BigBoots",
    };
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace game
