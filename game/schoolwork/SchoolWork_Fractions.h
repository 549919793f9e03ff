#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/SchoolWorkTask.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

/// Two fractions added or subtracted column by column: tops with tops, bottoms with bottoms,
/// never reduced.
class SchoolWork_Fractions : public SchoolWorkTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_Fractions"; }
    void Inspect(engine::Inspector& in) override;

    /// Empties and focuses the top, then the bottom field (the bottom keeps the focus), draws the
    /// two fractions and the kind, then composes.
    void GenerateProblem();
    /// The expected top and bottom and the three labels from the drawn numbers and `ID`.
    void ComposeProblem();

    engine::Ref<engine::InputField> playerAnswer1;
    engine::Ref<engine::InputField> playerAnswer2;
    engine::Ref<engine::Text> questionText_Top;
    engine::Ref<engine::Text> questionText_Bottom;
    engine::Ref<engine::Text> symbolText;
    float answer_Top = 0.0f;
    float answer_Bottom = 0.0f;
    /// [Limits: whole numbers 0..9, each]
    float num1_Top = 0.0f;
    float num2_Top = 0.0f;
    float num1_Bottom = 0.0f;
    float num2_Bottom = 0.0f;
    /// 0 adds, 1 subtracts.
    float ID = 0.0f;

protected:
    void OpenProblem() override { GenerateProblem(); }
    bool AnswerIsRight() const override;
};

}  // namespace game
