/*
 * Poses two fractions and judges two typed numbers, one for the tops and one for the bottoms. A
 * new problem clears the fields, draws four numbers and a kind, then composes, which works out
 * both expected numbers and fills the labels. The check afterwards reads those two stored numbers,
 * so composing must follow each draw.
 */
#include "game/schoolwork/SchoolWork_Fractions.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/ProblemDraws.h"

namespace game {

namespace {
// Room for the symbol between the two fractions, which stand at the label's two ends.
constexpr const char* kColumnGap = "       ";
}  // namespace

void SchoolWork_Fractions::Inspect(engine::Inspector& in) {
    in.Field("playerAnswer1", playerAnswer1);
    in.Field("playerAnswer2", playerAnswer2);
    in.Field("questionText_Top", questionText_Top);
    in.Field("questionText_Bottom", questionText_Bottom);
    in.Field("symbolText", symbolText);
    in.Field("answer_Top", answer_Top);
    in.Field("answer_Bottom", answer_Bottom);
    in.Field("num1_Top", num1_Top);
    in.Field("num2_Top", num2_Top);
    in.Field("num1_Bottom", num1_Bottom);
    in.Field("num2_Bottom", num2_Bottom);
    in.Field("ID", ID);
    InspectFrame(in);
    in.Operation("GenerateProblem", this, &SchoolWork_Fractions::GenerateProblem);
}

void SchoolWork_Fractions::GenerateProblem() {
    EmptyAndFocus(playerAnswer1.get());
    EmptyAndFocus(playerAnswer2.get());
    engine::Random& random = context().random;
    num1_Top = RoundedDraw(random, 0.0f, 9.0f);
    num2_Top = RoundedDraw(random, 0.0f, 9.0f);
    // Zero is a legal bottom here, since nothing divides by it.
    num1_Bottom = RoundedDraw(random, 0.0f, 9.0f);
    num2_Bottom = RoundedDraw(random, 0.0f, 9.0f);
    ID = KindDraw(random, 2);
    ComposeProblem();
}

void SchoolWork_Fractions::ComposeProblem() {
    std::string symbol;
    // Tops and bottoms get the same operation: 1/2 and 3/4 expect 4 over 6 when added, -2 over -2
    // when subtracted.
    if (ID == 0.0f) {
        answer_Top = num1_Top + num2_Top;
        answer_Bottom = num1_Bottom + num2_Bottom;
        symbol = "+";
    } else {
        answer_Top = num1_Top - num2_Top;
        answer_Bottom = num1_Bottom - num2_Bottom;
        symbol = "-";
    }
    // The expected numbers are already set by now, so a missing label loses its text but not the
    // check.
    if (symbolText) symbolText->text = symbol;
    if (questionText_Top) {
        questionText_Top->text =
            engine::NumberText(num1_Top) + kColumnGap + engine::NumberText(num2_Top);
    }
    if (questionText_Bottom) {
        questionText_Bottom->text =
            engine::NumberText(num1_Bottom) + kColumnGap + engine::NumberText(num2_Bottom);
    }
}

bool SchoolWork_Fractions::AnswerIsRight() const {
    // Both fields must match; 2 over 3 does not pass for an expected 4 over 6.
    return TypedEquals(playerAnswer1.get(), answer_Top) &&
           TypedEquals(playerAnswer2.get(), answer_Bottom);
}

}  // namespace game
