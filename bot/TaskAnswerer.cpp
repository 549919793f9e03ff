/*
 * Turns the screen's texts into an answer and the clicks and keys that enter it. Read tries the
 * two-line fraction first, then sorts the single question into learning game or schoolwork.
 * MathReader works out the sums, and each branch lists its steps in the order they are to be
 * played. A schoolwork question that cannot be read gives no answer, while a learning-game problem
 * still gets one.
 */
#include "bot/TaskAnswerer.h"

#include "bot/MathReader.h"

namespace bot {

namespace {

constexpr std::string_view kQuestion = "QuestionText";

}  // namespace

std::optional<TaskAnswer> TaskAnswerer::Read(const Percept& p) {
    if (auto fractions = Fractions(p)) return fractions;
    const std::string* question = p.Text(kQuestion);
    if (question == nullptr) return std::nullopt;
    if (question->starts_with("SOLVE MATH Q")) return LearningGame(*question);
    return OneLine(*question);
}

void TaskAnswerer::TypeOut(std::vector<BotStep>& steps, const std::string& text) {
    // "12" becomes two Type steps, "1" and then "2".
    for (const char c : text) steps.push_back({BotStep::Kind::Type, std::string(1, c)});
}

std::optional<TaskAnswer> TaskAnswerer::Fractions(const Percept& p) {
    const std::string* top = p.Text("QuestionText_Top");
    const std::string* bottom = p.Text("QuestionText_Bottom");
    const std::string* sign = p.Text("SymbolText");
    // Unless all three texts are there, Read goes on to the single question.
    if (top == nullptr || bottom == nullptr || sign == nullptr) return std::nullopt;
    const auto upper = MathReader::Column(*top, *sign);
    const auto lower = MathReader::Column(*bottom, *sign);
    if (!upper || !lower) return std::nullopt;
    TaskAnswer a{*top + " / " + *bottom, *upper + "/" + *lower, {}};
    a.steps.push_back({BotStep::Kind::Click, "PlayerAnswer1"});
    TypeOut(a.steps, *upper);
    a.steps.push_back({BotStep::Kind::Click, "PlayerAnswer2"});
    TypeOut(a.steps, *lower);
    a.steps.push_back({BotStep::Kind::Press, "return"});
    return a;
}

std::optional<TaskAnswer> TaskAnswerer::OneLine(const std::string& question) {
    TaskAnswer a{question, {}, {}};
    if (question.find("missing letter") != std::string::npos) {
        // The long side of a right triangle.
        a.answer = "c";
        // No click comes first here, unlike the questions below, which select PlayerAnswer before
        // typing.
        a.steps.push_back({BotStep::Kind::Type, "c"});
        a.steps.push_back({BotStep::Kind::Press, "return"});
        return a;
    }
    if (question.find("pi rounded to two decimal places") != std::string::npos) {
        a.answer = "3.14";
    } else if (auto answer = MathReader::Arithmetic(question)) {
        a.answer = *answer;
    } else if (auto x = MathReader::Linear(question)) {
        // Reached only when Arithmetic gave nothing, so a question both could read counts as
        // arithmetic.
        a.answer = *x;
    } else {
        return std::nullopt;
    }
    a.steps.push_back({BotStep::Kind::Click, "PlayerAnswer"});
    TypeOut(a.steps, a.answer);
    a.steps.push_back({BotStep::Kind::Press, "return"});
    return a;
}

std::optional<TaskAnswer> TaskAnswerer::LearningGame(const std::string& question) {
    TaskAnswer a{question, {}, {}};
    // A problem it cannot read is one of the teacher's impossible ones: any answer will do.
    a.answer = MathReader::Arithmetic(question).value_or("?");
    // The answer stays "?" for the log while "0" is typed, so there is something to submit.
    TypeOut(a.steps, a.answer == "?" ? std::string("0") : a.answer);
    a.steps.push_back({BotStep::Kind::Press, "return"});
    return a;
}

}  // namespace bot
