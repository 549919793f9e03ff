#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/schoolwork/NumberAnswerTask.h"

namespace engine {
class Random;
class Text;
}  // namespace engine

namespace game {

/// A task whose problem is a few drawn numbers shown on one line and answered by one number.
/// Making a problem always goes the same way: ready the answer field, draw the numbers in the
/// task's order, then compose the text and the answer from them. Each task keeps its drawn
/// numbers as fields of its own and lists them in its own order.
class OperandTask : public NumberAnswerTask {
public:
    /// Readies the answer field, draws the numbers, then composes.
    void GenerateProblem();
    /// The expected answer and the problem text from the numbers drawn (or set) last.
    void ComposeProblem();

    engine::Ref<engine::Text> questionText;

protected:
    void OpenProblem() override { GenerateProblem(); }

    /// Empties the answer field and gives it the focus; a task may keep what was typed.
    virtual void ReadyAnswerField();
    /// Draws the task's numbers, each from its own range, in the task's order: the order fixes
    /// which problem a seed makes.
    virtual void DrawNumbers(engine::Random& random) = 0;
    /// Sets `answer` and whatever else follows from the numbers; returns the problem's text.
    virtual std::string Compose() = 0;

    /// Lists the shared frame and `GenerateProblem`, after the task's own fields.
    void InspectFrameAndProblem(engine::Inspector& in);

    /// The numbers joined by the signs, a space on each side of every sign, then " = ?":
    /// ({3, 8}, {"-"}) gives "3 - 8 = ?". One sign fewer than numbers.
    static std::string SpacedProblem(std::initializer_list<float> numbers,
                                     std::initializer_list<std::string_view> signs);
};

}  // namespace game
