/*
 * Sets an addition or a subtraction: two operands and a kind are drawn into fields, and composing
 * turns those fields into the expected answer and the label text. Composing draws nothing itself,
 * so the numbers must be drawn first.
 */
#include "game/schoolwork/SchoolWork_AddAndSub.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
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
    InspectFrameAndProblem(in);
}

void SchoolWork_AddAndSub::DrawNumbers(engine::Random& random) {
    num1 = RoundedDraw(random, 0.0f, 10.0f);
    num2 = RoundedDraw(random, 0.0f, 10.0f);
    ID = KindDraw(random, 2);
}

std::string SchoolWork_AddAndSub::Compose() {
    if (ID == 0.0f) {
        answer = num1 + num2;
        return SpacedProblem({num1, num2}, {"+"});
    }
    // The difference may fall below zero: 3 and 8 expect -5.
    answer = num1 - num2;
    return SpacedProblem({num1, num2}, {"-"});
}

bool SchoolWork_AddAndSub::ReturnWentDown() const {
    const engine::Input* input = context().input;
    return input->keyboard().returnKey().wasPressedThisFrame;
}

}  // namespace game
