/*
 * Poses a product or a quotient of two drawn numbers, with the expected answer worked out while
 * the label is composed. The draw must come first, because it also keeps the divisor off zero.
 */
#include "game/schoolwork/SchoolWork_MultAndDiv.h"

#include "engine/core/Inspector.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/ProblemDraws.h"

namespace game {

void SchoolWork_MultAndDiv::Inspect(engine::Inspector& in) {
    in.Field("playerAnswer", playerAnswer);
    in.Field("questionText", questionText);
    in.Field("answer", answer);
    in.Field("num1", num1);
    in.Field("num2", num2);
    in.Field("ID", ID);
    InspectFrameAndProblem(in);
}

void SchoolWork_MultAndDiv::DrawNumbers(engine::Random& random) {
    num1 = RoundedDraw(random, 0.0f, 10.0f);
    num2 = RoundedDraw(random, 1.0f, 10.0f);
    ID = KindDraw(random, 2);
}

std::string SchoolWork_MultAndDiv::Compose() {
    if (ID == 0.0f) {
        answer = num1 * num2;
        return SpacedProblem({num1, num2}, {"x"});
    }
    // Float division keeps the fraction: 7 and 2 expect 3.5.
    answer = num1 / num2;
    return SpacedProblem({num1, num2}, {"\u00F7"});
}

}  // namespace game
