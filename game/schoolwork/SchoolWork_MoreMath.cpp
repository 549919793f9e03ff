#include "game/schoolwork/SchoolWork_MoreMath.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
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
    InspectFrame(in);
    in.Operation("GenerateProblem", this, &SchoolWork_MoreMath::GenerateProblem);
}

void SchoolWork_MoreMath::GenerateProblem() {
    EmptyAndFocus(playerAnswer.get());
    engine::Random& random = context().random;
    num1 = RoundedDraw(random, 0.0f, 10.0f);
    num2 = RoundedDraw(random, 0.0f, 10.0f);
    num3 = RoundedDraw(random, 0.0f, 10.0f);
    num4 = RoundedDraw(random, 0.0f, 10.0f);
    ID = KindDraw(random, 6);
    ComposeProblem();
}

void SchoolWork_MoreMath::ComposeProblem() {
    const std::string a = engine::NumberText(num1);
    const std::string b = engine::NumberText(num2);
    const std::string c = engine::NumberText(num3);
    const std::string d = engine::NumberText(num4);
    std::string text;
    switch (static_cast<int>(ID)) {
        case 0:
            answer = num1 + num2 - num3;
            text = a + " + " + b + " - " + c + " = ?";
            break;
        case 1:
            answer = num1 - num2 + num3;
            text = a + " - " + b + " + " + c + " = ?";
            break;
        case 2:
            answer = num1 + num2 * num3 - num4;
            text = a + " + " + b + " x " + c + " - " + d + " = ?";
            break;
        case 3:
            answer = num1 - num2 * num3;
            text = a + " - " + b + " x " + c + " = ?";
            break;
        case 4:
            answer = num1 + num2 * num3;
            text = a + " + " + b + " x " + c + " = ?";
            break;
        default:
            answer = num1 * num2 - num3 - num4;
            text = a + " x " + b + " - " + c + " - " + d + " = ?";
            break;
    }
    if (questionText) questionText->text = text;
}

}  // namespace game
