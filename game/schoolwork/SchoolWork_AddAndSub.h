#pragma once

#include "game/schoolwork/OperandTask.h"

namespace game {

/// An addition or a subtraction of two numbers from 0 to 10. The one task that reads Return
/// from the keyboard itself rather than through the input facade.
class SchoolWork_AddAndSub : public OperandTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_AddAndSub"; }
    void Inspect(engine::Inspector& in) override;

    /// Operands [Limits: whole numbers 0..10].
    float num1 = 0.0f;
    float num2 = 0.0f;
    /// 0 adds, 1 subtracts.
    float ID = 0.0f;

protected:
    void DrawNumbers(engine::Random& random) override;
    std::string Compose() override;
    bool ReturnWentDown() const override;
};

}  // namespace game
