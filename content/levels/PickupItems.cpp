/*
 * Turns a name's place in the pickup rule's list into an item id, so entry 0 gives 1; reordering
 * that list changes the ids.
 */
#include "content/levels/PickupItems.h"

#include "game/rules/GameRules.h"

namespace game {

std::optional<int> PickupItemId(std::string_view name) {
    for (size_t i = 0; i < rules::pickupNames.size(); ++i) {
        if (rules::pickupNames[i] == name) return static_cast<int>(i) + firstItemId;
    }
    return std::nullopt;
}

}  // namespace game
