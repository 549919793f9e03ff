#pragma once

#include <string_view>

namespace game::menus {

// The gamepad's own menu inputs, bound in the game's input table. Keyboard navigation needs
// none: the interface reads the arrows, Tab and Return itself.

inline constexpr std::string_view padUp = "Menu Up";
inline constexpr std::string_view padDown = "Menu Down";
inline constexpr std::string_view padLeft = "Menu Left";
inline constexpr std::string_view padRight = "Menu Right";
/// The pad's A: activates the selected entry.
inline constexpr std::string_view padSubmit = "Submit";
/// The left stick, stepping once each time it is pushed over.
inline constexpr std::string_view padX = "Menu X";
inline constexpr std::string_view padY = "Menu Y";

}  // namespace game::menus
