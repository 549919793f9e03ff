#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/NumberAnswerTask.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// One expression of three or four numbers from 0 to 10, products before sums.
class SchoolWork_MoreMath : public NumberAnswerTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_MoreMath"; }
    void Inspect(engine::Inspector& in) override;

    /// Empties and focuses the answer field, draws four operands and the shape, then composes.
    void GenerateProblem();
    /// The expected answer and the problem text from `num1`..`num4` and the shape `ID`.
    void ComposeProblem();

    engine::Ref<engine::Text> questionText;
    /// [Limits: whole numbers 0..10, each]
    float num1 = 0.0f;
    float num2 = 0.0f;
    float num3 = 0.0f;
    float num4 = 0.0f;
    /// One of six expression shapes [Limits: 0..5].
    float ID = 0.0f;

protected:
    void OpenProblem() override { GenerateProblem(); }
};

}  // namespace game
