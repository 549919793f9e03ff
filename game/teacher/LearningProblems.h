#pragma once

#include <string>
#include <string_view>

namespace game {

// The learning game's rules that need no screen: which problem is impossible, the text of each
// kind of problem and the closing remark that fits a finished game.

/// Whether problem `problem` [1..3] is the impossible one, for the game mode and the notebook
/// count when it is asked. Story mode: the third problem from the second notebook on. Endless
/// mode: the third problem of the notebook that brought the count to 2. Any other mode knows no
/// normal problem.
bool IsImpossibleProblem(std::string_view mode, int problem, int notebooks);

/// "SOLVE MATH Q1: \n \n3+4=" for `sign` 0, with "-" for `sign` 1.
std::string NormalProblemText(int problem, float num1, float num2, int sign);

/// One garbled line: "SOLVE MATH Q3: \n" num1 "+(" num2 "X" num3 "=" for `sign` 0, or
/// "SOLVE MATH Q3: \n (" num1 "/" num2 ")+" num3 "=" for `sign` 1; the numbers keep their
/// fractions.
std::string ImpossibleLineText(int problem, float num1, float num2, float num3, int sign);

/// Which remark closes a learning game, the first that applies in this order.
enum class ClosingRemark {
    /// The hunt has not begun: "WOW! YOU EXIST!"
    YouExist,
    /// A perfect endless notebook: one of the endless hints.
    EndlessPraise,
    /// Three wrong in story mode: the teacher hears it.
    HeardThatBad,
    /// Anything else: one of the hints.
    Hint,
};

ClosingRemark ChooseClosingRemark(bool hunting, std::string_view mode, int problemsWrong);

}  // namespace game
