#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/BotStep.h"
#include "bot/Percept.h"

namespace bot {

/// What to do about a schoolwork task or a learning-game problem on screen.
struct TaskAnswer {
    /// The problem as read, to answer each one once.
    std::string problem;
    /// What the bot types, for its log: "12", "3/5", "c"; "?" when it cannot be solved.
    std::string answer;
    std::vector<BotStep> steps;
};

/// Reads the open task's problem from the screen's texts and works out the inputs that answer
/// it: which field to click, what to type, which key submits.
class TaskAnswerer {
public:
    static std::optional<TaskAnswer> Read(const Percept& p);

private:
    static std::optional<TaskAnswer> Fractions(const Percept& p);
    static std::optional<TaskAnswer> OneLine(const std::string& question);
    static std::optional<TaskAnswer> LearningGame(const std::string& question);
    /// One character a frame, as a person types.
    static void TypeOut(std::vector<BotStep>& steps, const std::string& text);
};

}  // namespace bot
