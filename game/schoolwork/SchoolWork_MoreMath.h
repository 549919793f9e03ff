#pragma once

#include "game/schoolwork/OperandTask.h"

namespace game {

/// One expression of three or four numbers from 0 to 10, products before sums.
class SchoolWork_MoreMath : public OperandTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_MoreMath"; }
    void Inspect(engine::Inspector& in) override;

    /// [Limits: whole numbers 0..10, each]
    float num1 = 0.0f;
    float num2 = 0.0f;
    float num3 = 0.0f;
    float num4 = 0.0f;
    /// One of six expression shapes [Limits: 0..5].
    float ID = 0.0f;

protected:
    void DrawNumbers(engine::Random& random) override;
    std::string Compose() override;
};

}  // namespace game
