#pragma once

#include <string>

namespace engine {

/// The game's one float-to-text conversion: general format with at most 7 significant digits,
/// no trailing zeros, no decimal point for whole numbers, scientific below 1E-05 and from 1E+07,
/// "-" for negatives, negative zero as "0", always "." whatever the locale.
std::string NumberText(float value);
std::string NumberText(int value);

}  // namespace engine
