#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/NumberAnswerTask.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// One linear equation in x, written without spaces ("23x+45=-24").
class SchoolWork_Alge : public NumberAnswerTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_Alge"; }
    void Inspect(engine::Inspector& in) override;

    /// Focuses the answer field (leaving its text), draws the equation, then composes.
    void GenerateProblem();
    /// `num3` and the problem text from the drawn `num1`, `num2` and `answer` (the value of x).
    void ComposeProblem();

    engine::Ref<engine::Text> questionText;
    /// [Limits: whole numbers 11..99]
    float num1 = 0.0f;
    /// [Limits: whole numbers 11..99]
    float num2 = 0.0f;
    /// The right-hand side, num1 x answer + num2.
    float num3 = 0.0f;

protected:
    void OpenProblem() override { GenerateProblem(); }
};

}  // namespace game
