#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class InputField;
}

namespace game {

class GameControllerScript;
class ObrikRunningScript;

/// What the seven schoolwork tasks share: a screen over the game that stops time while open,
/// takes one answer by Return or the OK button, shows whether it was right, writes "Right" or
/// "Wrong" onto the notebook that opened it and closes itself 2 real seconds later.
class SchoolWorkTask : public engine::Component {
public:
    void Start() override;
    void Update() override;

    /// Bound to the OK button: submits the answer, once.
    void ok();

    engine::Ref<engine::GameObject> answerCompleted;
    engine::Ref<engine::GameObject> answerWrong;
    engine::Ref<engine::GameObject> question;
    engine::Ref<GameControllerScript> gc;
    /// Handed over by the notebook; the task itself never reads it.
    engine::Ref<ObrikRunningScript> obrikScript;
    bool answered = false;
    /// The notebook that opened the task; its NotebookScript receives the verdict.
    engine::Ref<engine::GameObject> currentPaper;

protected:
    /// Lists the shared fields (from `answerCompleted` on) and `ok`, after the class's own.
    void InspectFrame(engine::Inspector& in);

    /// Makes the problem when the task opens; the tasks whose question is fixed make none.
    virtual void OpenProblem() {}
    /// Runs every frame before the Return test.
    virtual void ReadTyping() {}
    /// Return through the input facade; one task reads the keyboard itself.
    virtual bool ReturnWentDown() const;
    virtual bool AnswerIsRight() const = 0;

    /// Empties the field and gives it the input focus.
    static void EmptyAndFocus(engine::InputField* field);
    /// The field's text compared exactly with the expected number's one text form.
    static bool TypedEquals(const engine::InputField* field, float expected);

private:
    void Submit();
    engine::Routine CheckAnswer();
    void ShowVerdict(bool right);
    void Close();
};

}  // namespace game
