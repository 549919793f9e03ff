#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/SchoolWorkTask.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

/// A fixed question about pi, answered by a number. The field gets no focus of its own.
class SchoolWork_Pi : public SchoolWorkTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_Pi"; }
    void Inspect(engine::Inspector& in) override;

    engine::Ref<engine::InputField> playerAnswer;
    /// The expected answer, fixed by the template; its question is the template's text.
    float answer = 0.0f;

protected:
    bool AnswerIsRight() const override;
};

}  // namespace game
