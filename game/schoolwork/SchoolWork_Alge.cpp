#include "game/schoolwork/SchoolWork_Alge.h"

#include "engine/core/Context.h"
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
    InspectFrame(in);
    in.Operation("GenerateProblem", this, &SchoolWork_Alge::GenerateProblem);
}

void SchoolWork_Alge::GenerateProblem() {
    if (playerAnswer) playerAnswer->ActivateInputField();
    engine::Random& random = context().random;
    num1 = RoundedDraw(random, 11.0f, 99.0f);
    num2 = RoundedDraw(random, 11.0f, 99.0f);
    answer = RoundedDraw(random, -15.0f, 15.0f);
    ComposeProblem();
}

void SchoolWork_Alge::ComposeProblem() {
    num3 = num1 * answer + num2;
    if (questionText) {
        questionText->text = engine::NumberText(num1) + "x+" + engine::NumberText(num2) + "=" +
                             engine::NumberText(num3);
    }
}

}  // namespace game
