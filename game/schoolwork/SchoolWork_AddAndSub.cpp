#include "game/schoolwork/SchoolWork_AddAndSub.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/ProblemDraws.h"

namespace game {

void SchoolWork_AddAndSub::Inspect(engine::Inspector& in) {
    in.Field("playerAnswer", playerAnswer);
    in.Field("questionText", questionText);
    in.Field("answer", answer);
    in.Field("num1", num1);
    in.Field("num2", num2);
    in.Field("ID", ID);
    InspectFrame(in);
    in.Operation("GenerateProblem", this, &SchoolWork_AddAndSub::GenerateProblem);
}

void SchoolWork_AddAndSub::GenerateProblem() {
    EmptyAndFocus(playerAnswer.get());
    engine::Random& random = context().random;
    num1 = RoundedDraw(random, 0.0f, 10.0f);
    num2 = RoundedDraw(random, 0.0f, 10.0f);
    ID = KindDraw(random, 2);
    ComposeProblem();
}

void SchoolWork_AddAndSub::ComposeProblem() {
    const std::string a = engine::NumberText(num1);
    const std::string b = engine::NumberText(num2);
    std::string text;
    if (ID == 0.0f) {
        answer = num1 + num2;
        text = a + " + " + b + " = ?";
    } else {
        answer = num1 - num2;
        text = a + " - " + b + " = ?";
    }
    if (questionText) questionText->text = text;
}

bool SchoolWork_AddAndSub::ReturnWentDown() const {
    const engine::Input* input = context().input;
    return input->keyboard().returnKey().wasPressedThisFrame;
}

}  // namespace game
