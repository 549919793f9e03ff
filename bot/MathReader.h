#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bot {

/// Reads the problems the school's tasks print and works out what to type: the number as the
/// game writes numbers, never a rounded or reformatted one.
class MathReader {
public:
    /// "3 + 4 x 2 - 1 = ?", "SOLVE MATH Q2: \n \n7-3=": multiplication and division before
    /// addition and subtraction, left to right, in single precision as the game counts. Empty
    /// for anything else (the learning game's problems that cannot be solved among them).
    static std::optional<std::string> Arithmetic(std::string_view problem);
    /// "12x+34=70": the x that makes it true.
    static std::optional<std::string> Linear(std::string_view problem);
    /// A column of the fractions task, "3       5" with the sign between: the two numbers
    /// added or subtracted.
    static std::optional<std::string> Column(std::string_view column, std::string_view sign);
};

}  // namespace bot
