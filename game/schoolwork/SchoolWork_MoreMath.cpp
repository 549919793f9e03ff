/*
 * Draws four operands and one of six shapes, then computes the expected answer and the label text
 * together for that shape. Each case pairs a formula with its list of operands and signs, and the
 * two must be changed together or the label asks for something other than the answer.
 */
#include "game/schoolwork/SchoolWork_MoreMath.h"

#include "engine/core/Inspector.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/ProblemDraws.h"

namespace game {

void SchoolWork_MoreMath::Inspect(engine::Inspector& in) {
    in.Field("playerAnswer", playerAnswer);
    in.Field("questionText", questionText);
    in.Field("answer", answer);
    in.Field("num1", num1);
    in.Field("num2", num2);
    in.Field("num3", num3);
    in.Field("num4", num4);
    in.Field("ID", ID);
    InspectFrameAndProblem(in);
}

void SchoolWork_MoreMath::DrawNumbers(engine::Random& random) {
    num1 = RoundedDraw(random, 0.0f, 10.0f);
    num2 = RoundedDraw(random, 0.0f, 10.0f);
    num3 = RoundedDraw(random, 0.0f, 10.0f);
    // Drawn for each problem, though just shapes 2 and 5 use it.
    num4 = RoundedDraw(random, 0.0f, 10.0f);
    ID = KindDraw(random, 6);
}

std::string SchoolWork_MoreMath::Compose() {
    const float a = num1;
    const float b = num2;
    const float c = num3;
    const float d = num4;
    switch (static_cast<int>(ID)) {
        case 0:
            answer = a + b - c;
            return SpacedProblem({a, b, c}, {"+", "-"});
        case 1:
            answer = a - b + c;
            return SpacedProblem({a, b, c}, {"-", "+"});
        case 2:
            // C++ precedence matches the written rule: 2 + 3 x 4 - 5 expects 9.
            answer = a + b * c - d;
            return SpacedProblem({a, b, c, d}, {"+", "x", "-"});
        case 3:
            answer = a - b * c;
            return SpacedProblem({a, b, c}, {"-", "x"});
        case 4:
            answer = a + b * c;
            return SpacedProblem({a, b, c}, {"+", "x"});
        // Shape 5, and whatever falls outside 0 to 4.
        default:
            answer = a * b - c - d;
            return SpacedProblem({a, b, c, d}, {"x", "-", "-"});
    }
}

}  // namespace game
