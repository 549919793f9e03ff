/*
 * Makes a problem in one fixed order and joins its numbers and signs into a line of text.
 * GenerateProblem draws fresh numbers, while ComposeProblem alone rebuilds the text and the answer
 * from the numbers already held.
 */
#include "game/schoolwork/OperandTask.h"

#include <cassert>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

void OperandTask::GenerateProblem() {
    ReadyAnswerField();
    DrawNumbers(context().random);
    ComposeProblem();
}

void OperandTask::ComposeProblem() {
    // Runs even without a questionText label, because Compose also sets `answer`.
    std::string text = Compose();
    if (questionText) questionText->text = std::move(text);
}

void OperandTask::ReadyAnswerField() {
    EmptyAndFocus(playerAnswer.get());
}

void OperandTask::InspectFrameAndProblem(engine::Inspector& in) {
    InspectFrame(in);
    in.Operation("GenerateProblem", this, &OperandTask::GenerateProblem);
}

std::string OperandTask::SpacedProblem(std::initializer_list<float> numbers,
                                       std::initializer_list<std::string_view> signs) {
    assert(numbers.size() == signs.size() + 1 && "one sign between each two numbers");
    auto number = numbers.begin();
    std::string text = engine::NumberText(*number);
    for (const std::string_view sign : signs) {
        // Each sign moves on to the next number: {2, 5, 3} with {"+", "-"} grows from "2" to "2 +
        // 5" to "2 + 5 - 3".
        text.append(" ").append(sign).append(" ").append(engine::NumberText(*++number));
    }
    return text + " = ?";
}

}  // namespace game
