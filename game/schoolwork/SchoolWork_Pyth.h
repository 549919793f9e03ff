#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/SchoolWorkTask.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

/// A fixed question answered by one letter, typed without a text field.
class SchoolWork_Pyth : public SchoolWorkTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_Pyth"; }
    void Inspect(engine::Inspector& in) override;

    /// The letter typed: each letter key replaces it, Backspace makes it "_".
    engine::Ref<engine::Text> answer;
    /// The expected letter, fixed by the template; compared exactly, case included.
    std::string answerRight;

protected:
    void ReadTyping() override;
    bool AnswerIsRight() const override;
};

}  // namespace game
