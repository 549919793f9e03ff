/*
 * Runs a schoolwork task from opening to verdict. Start tells the game controller that a learning
 * game is on, then makes the problem. Update and the OK button both lead to Submit, which starts
 * the coroutine that judges, shows the result and closes. The `answered` flag keeps these two ways
 * in from submitting twice.
 */
#include "game/schoolwork/SchoolWorkTask.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/control/GameControllerScript.h"
#include "game/teacher/NotebookScript.h"
#include "game/teacher/ObrikRunningScript.h"

namespace game {

void SchoolWorkTask::InspectFrame(engine::Inspector& in) {
    in.Field("answerCompleted", answerCompleted);
    in.Field("answerWrong", answerWrong);
    in.Field("question", question);
    in.Field("gc", gc);
    in.Field("obrikScript", obrikScript);
    in.Field("answered", answered);
    in.Field("currentPaper", currentPaper);
    in.Operation("ok", this, &SchoolWorkTask::ok);
}

void SchoolWorkTask::Start() {
    if (gc) gc->ActivateLearningGame();
    OpenProblem();
}

void SchoolWorkTask::Update() {
    // Comes first so that what an override reads in this frame still counts if Return goes down in
    // it too.
    ReadTyping();
    if (ReturnWentDown() && !answered) Submit();
}

void SchoolWorkTask::ok() {
    if (!answered) Submit();
}

bool SchoolWorkTask::ReturnWentDown() const {
    const engine::Input* input = context().input;
    return input->GetKeyDown(engine::Key::Return);
}

void SchoolWorkTask::EmptyAndFocus(engine::InputField* field) {
    if (field == nullptr) return;
    field->SetText("");
    field->ActivateInputField();
}

bool SchoolWorkTask::TypedEquals(const engine::InputField* field, float expected) {
    // Text, not value, is compared: where 3 is expected, "3.0" and "03" are wrong.
    return field != nullptr && field->text() == engine::NumberText(expected);
}

void SchoolWorkTask::Submit() {
    // Set before the coroutine starts and not reset here, so Return or OK during the result screen
    // does nothing.
    answered = true;
    StartCoroutine(CheckAnswer());
}

engine::Routine SchoolWorkTask::CheckAnswer() {
    const bool right = AnswerIsRight();
    if (question) question->SetActive(false);
    ShowVerdict(right);
    // Game time stands still while a task is open, so the result screen waits on real time.
    co_await engine::WaitForSecondsRealtime(2.0f);
    Close();
}

void SchoolWorkTask::ShowVerdict(bool right) {
    NotebookScript* paper = currentPaper ? currentPaper->GetComponent<NotebookScript>() : nullptr;
    if (right) {
        if (answerCompleted) {
            answerCompleted->SetActive(true);
            if (auto* label = answerCompleted->GetComponentInChildren<engine::Text>(true)) {
                const int count = gc ? gc->notebooks : 0;
                label->text = "Schoolwork " + std::to_string(count) + " Completed";
            }
        }
        if (paper != nullptr) paper->answerCheck = "Right";
    } else {
        if (answerWrong) answerWrong->SetActive(true);
        if (paper != nullptr) paper->answerCheck = "Wrong";
    }
}

void SchoolWorkTask::Close() {
    if (gc) {
        // The controller is given the task's own object to close; without a controller the task
        // destroys itself.
        gc->DeactivateLearningGame(engine::Ref<engine::GameObject>(gameObject()));
    } else {
        context().world.Destroy(gameObject());
    }
}

}  // namespace game
