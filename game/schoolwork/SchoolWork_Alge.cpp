/*
 * Builds the equation backwards: x is drawn along with the two constants and the right-hand side
 * follows from it, so the solution is a whole number by construction. Composing needs the drawn
 * values in place.
 */
#include "game/schoolwork/SchoolWork_Alge.h"

#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/ProblemDraws.h"

namespace game {

void SchoolWork_Alge::Inspect(engine::Inspector& in) {
    in.Field("playerAnswer", playerAnswer);
    in.Field("questionText", questionText);
    in.Field("answer", answer);
    in.Field("num1", num1);
    in.Field("num2", num2);
    in.Field("num3", num3);
    InspectFrameAndProblem(in);
}

void SchoolWork_Alge::ReadyAnswerField() {
    if (playerAnswer) playerAnswer->ActivateInputField();
}

void SchoolWork_Alge::DrawNumbers(engine::Random& random) {
    num1 = RoundedDraw(random, 11.0f, 99.0f);
    num2 = RoundedDraw(random, 11.0f, 99.0f);
    answer = RoundedDraw(random, -15.0f, 15.0f);
}

std::string SchoolWork_Alge::Compose() {
    // With 23, 45 and x = -3 this gives -69 + 45 = -24; `answer` stays as drawn.
    num3 = num1 * answer + num2;
    return engine::NumberText(num1) + "x+" + engine::NumberText(num2) + "=" +
           engine::NumberText(num3);
}

}  // namespace game
