#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/NumberAnswerTask.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A product, or a quotient written to 7 significant digits.
class SchoolWork_MultAndDiv : public NumberAnswerTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_MultAndDiv"; }
    void Inspect(engine::Inspector& in) override;

    /// Empties and focuses the answer field, draws the operands and the kind, then composes.
    void GenerateProblem();
    /// The expected answer and the problem text from the drawn `num1`, `num2` and `ID`.
    void ComposeProblem();

    engine::Ref<engine::Text> questionText;
    /// [Limits: whole numbers 0..10]
    float num1 = 0.0f;
    /// [Limits: whole numbers 1..10, never 0: no division by zero]
    float num2 = 0.0f;
    /// 0 multiplies, 1 divides (the quotient unrounded, as a 32-bit float).
    float ID = 0.0f;

protected:
    void OpenProblem() override { GenerateProblem(); }
};

}  // namespace game
