#pragma once

#include "engine/core/Ref.h"
#include "game/schoolwork/SchoolWorkTask.h"

namespace engine {
class InputField;
}  // namespace engine

namespace game {

/// A task answered by one number typed into one field, judged as the exact text of `answer`.
/// Each task lists these fields itself, in its own order.
class NumberAnswerTask : public SchoolWorkTask {
public:
    engine::Ref<engine::InputField> playerAnswer;
    /// The expected answer: drawn with the problem, or fixed by the task's template.
    float answer = 0.0f;

protected:
    bool AnswerIsRight() const override;
};

}  // namespace game
