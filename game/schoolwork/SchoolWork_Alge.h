#pragma once

#include "game/schoolwork/OperandTask.h"

namespace game {

/// One linear equation in x, written without spaces ("23x+45=-24").
class SchoolWork_Alge : public OperandTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_Alge"; }
    void Inspect(engine::Inspector& in) override;

    /// [Limits: whole numbers 11..99]
    float num1 = 0.0f;
    /// [Limits: whole numbers 11..99]
    float num2 = 0.0f;
    /// The right-hand side, num1 x answer + num2.
    float num3 = 0.0f;

protected:
    /// Focuses the answer field and leaves its text.
    void ReadyAnswerField() override;
    /// Draws `num1`, `num2` and then `answer`, the value of x.
    void DrawNumbers(engine::Random& random) override;
    /// `num3` and the equation from `num1`, `num2` and `answer`.
    std::string Compose() override;
};

}  // namespace game
