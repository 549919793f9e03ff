#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/NumberAnswerTask.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// An addition or a subtraction of two numbers from 0 to 10. The one task that reads Return
/// from the keyboard itself rather than through the input facade.
class SchoolWork_AddAndSub : public NumberAnswerTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_AddAndSub"; }
    void Inspect(engine::Inspector& in) override;

    /// Empties and focuses the answer field, draws the operands and the kind, then composes.
    void GenerateProblem();
    /// The expected answer and the problem text from the drawn `num1`, `num2` and `ID`.
    void ComposeProblem();

    engine::Ref<engine::Text> questionText;
    /// Operands [Limits: whole numbers 0..10].
    float num1 = 0.0f;
    float num2 = 0.0f;
    /// 0 adds, 1 subtracts.
    float ID = 0.0f;

protected:
    void OpenProblem() override { GenerateProblem(); }
    bool ReturnWentDown() const override;
};

}  // namespace game
