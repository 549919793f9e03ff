#pragma once

#include <string_view>

namespace engine {
class Component;
}  // namespace engine

namespace game {

/// Tells developers and test runs, once, that `owner`'s `field` is empty: the object, the
/// component and the field, as "Player: PlayerScript.gc is empty". Players are told nothing.
void ReportUnwired(const engine::Component& owner, std::string_view field);

/// Whether `reference` (a Ref or a pointer) is set. An empty one is reported through
/// ReportUnwired and the caller goes on without it, as the game always has.
template <class Reference>
bool Wired(const engine::Component& owner, const Reference& reference, std::string_view field) {
    if (reference) return true;
    ReportUnwired(owner, field);
    return false;
}

}  // namespace game
