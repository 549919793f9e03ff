#pragma once

#include "game/schoolwork/OperandTask.h"

namespace game {

/// A product, or a quotient written to 7 significant digits.
class SchoolWork_MultAndDiv : public OperandTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_MultAndDiv"; }
    void Inspect(engine::Inspector& in) override;

    /// [Limits: whole numbers 0..10]
    float num1 = 0.0f;
    /// [Limits: whole numbers 1..10, never 0: no division by zero]
    float num2 = 0.0f;
    /// 0 multiplies, 1 divides (the quotient unrounded, as a 32-bit float).
    float ID = 0.0f;

protected:
    void DrawNumbers(engine::Random& random) override;
    std::string Compose() override;
};

}  // namespace game
