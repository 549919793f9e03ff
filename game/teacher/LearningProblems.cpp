/*
 * Works out the learning game's rules from the values passed in and keeps nothing between calls,
 * so the same arguments give the same verdict, text or remark.
 */
#include "game/teacher/LearningProblems.h"

#include "engine/core/NumberText.h"

namespace game {

namespace {

std::string Heading(int problem) {
    return "SOLVE MATH Q" + engine::NumberText(problem) + ": \n";
}

}  // namespace

bool IsImpossibleProblem(std::string_view mode, int problem, int notebooks) {
    // In story mode problem 3 is normal at 1 notebook and impossible from 2 on; in endless mode it
    // is impossible at 2 and normal again at 3.
    const bool normal = (mode == "story" && (problem < 3 || notebooks < 2)) ||
                        (mode == "endless" && (problem < 3 || notebooks != 2));
    return !normal;
}

std::string NormalProblemText(int problem, float num1, float num2, int sign) {
    using engine::NumberText;
    return Heading(problem) + " \n" + NumberText(num1) + (sign == 0 ? "+" : "-") +
           NumberText(num2) + "=";
}

std::string ImpossibleLineText(int problem, float num1, float num2, float num3, int sign) {
    using engine::NumberText;
    if (sign == 0) {
        return Heading(problem) + NumberText(num1) + "+(" + NumberText(num2) + "X" +
               NumberText(num3) + "=";
    }
    return Heading(problem) + " (" + NumberText(num1) + "/" + NumberText(num2) + ")+" +
           NumberText(num3) + "=";
}

ClosingRemark ChooseClosingRemark(bool hunting, std::string_view mode, int problemsWrong) {
    if (!hunting) return ClosingRemark::YouExist;
    // Endless games with a mistake and story games with fewer than three fall through to the hint.
    if (mode == "endless" && problemsWrong <= 0) return ClosingRemark::EndlessPraise;
    if (mode == "story" && problemsWrong >= 3) return ClosingRemark::HeardThatBad;
    return ClosingRemark::Hint;
}

}  // namespace game
