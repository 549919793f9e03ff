/*
 * Builds the screens of the seven schoolwork tasks in code, each as a canvas of its own with the
 * task component on its root. OpenScreen makes the root, backdrop and question panel; the template
 * then adds the component, its labels and its answer fields; FinishScreen adds the OK button and
 * the hidden result screens and wires them into the task. Four tasks share OneLineTask, while
 * fractions, pi and the triangle lay out their own panel. The component has to exist before
 * FinishScreen, which binds the button to it.
 */
#include "game/schoolwork/SchoolWorkTemplates.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/schoolwork/SchoolWork_AddAndSub.h"
#include "game/schoolwork/SchoolWork_Alge.h"
#include "game/schoolwork/SchoolWork_Fractions.h"
#include "game/schoolwork/SchoolWork_MoreMath.h"
#include "game/schoolwork/SchoolWork_MultAndDiv.h"
#include "game/schoolwork/SchoolWork_Pi.h"
#include "game/schoolwork/SchoolWork_Pyth.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec4;

// Above the HUD and the on-screen controls: a task is a screen of its own.
constexpr int kTaskSortingOrder = 50;

// Full alpha, so as the backdrop it covers the game view behind the task.
const Vec4 kPaper{0.95f, 0.93f, 0.86f, 1.0f};
const Vec4 kInk{0.12f, 0.12f, 0.2f, 1.0f};
const Vec4 kFieldColour{1.0f, 1.0f, 1.0f, 1.0f};
const Vec4 kHintColour{0.45f, 0.45f, 0.5f, 1.0f};
const Vec4 kRightColour{0.1f, 0.55f, 0.15f, 1.0f};
const Vec4 kWrongColour{0.8f, 0.1f, 0.1f, 1.0f};

/// Where an element stands: centred at `position` of its parent.
engine::UiPlace At(Vec2 position, Vec2 size) {
    // Positions count from the parent's centre with y upwards: the title at y 290 stands near the
    // top, the hint at -300 near the bottom.
    return {.anchor = {0.5f, 0.5f}, .position = position, .size = size};
}

/// Ink on paper unless the style says otherwise.
engine::Text& Label(engine::Context& ctx, const std::string& name, engine::GameObject& parent,
                    Vec2 position, Vec2 size, const std::string& text,
                    const engine::LabelStyle& style = {.fontSize = 40, .colour = kInk}) {
    return engine::MakeLabel(ctx, parent, name, At(position, size), text, style);
}

void Bar(engine::Context& ctx, const std::string& name, engine::GameObject& parent, Vec2 position,
         float width) {
    auto& bar = engine::MakeImage(ctx, parent, name, At(position, {width, 4.0f}), nullptr);
    bar.color = kInk;
    // A bar is only drawn; it must not catch clicks meant for a field it lies near.
    bar.raycastTarget = false;
}

/// A one-line field that takes any character: answers are judged as typed.
engine::InputField& AnswerField(engine::Context& ctx, const std::string& name,
                                engine::GameObject& parent, Vec2 position, Vec2 size,
                                const std::string& hint) {
    auto& background = engine::MakeImage(ctx, parent, name, At(position, size), nullptr);
    background.color = kFieldColour;
    engine::GameObject& o = background.gameObject();
    auto& field = o.AddComponent<engine::InputField>();
    field.targetGraphic = &background;
    field.contentType = engine::InputField::ContentType::Standard;
    field.keyboardType = engine::InputField::KeyboardType::NumbersAndPunctuation;
    // 16 units narrower than the field and centred, which leaves 8 on each side: 404 of 420 in a
    // one-line task.
    field.textComponent = &Label(ctx, "Text", o, {0.0f, 0.0f}, size - Vec2{16.0f, 0.0f}, "");
    field.placeholder =
        &Label(ctx, "Placeholder", o, {0.0f, 0.0f}, size - Vec2{16.0f, 0.0f}, hint,
               {.fontSize = 28, .colour = kHintColour, .fontStyle = engine::FontStyle::Italic});
    return field;
}

void OkButton(engine::Context& ctx, engine::GameObject& parent, Vec2 position,
              SchoolWorkTask& task) {
    engine::ButtonLook look;
    look.colour = {0.3f, 0.45f, 0.8f, 1.0f};
    look.label.fontSize = 40;
    look.label.fontStyle = engine::FontStyle::Bold;
    // Clicks go to the same submission as Return; `ok` ignores them once an answer is in.
    engine::MakeButton(ctx, parent, "OK", At(position, {200.0f, 70.0f}), "OK", look)
        .onClick.AddListener(task, &SchoolWorkTask::ok);
}

/// The root with its canvas and backdrop, and the panel that holds the problem.
struct Screen {
    engine::GameObject* root = nullptr;
    // Hidden as a whole once the answer is judged, so whatever belongs to the problem must hang
    // from here.
    engine::GameObject* question = nullptr;
};

Screen OpenScreen(engine::Context& ctx, const std::string& name) {
    Screen s;
    s.root = &engine::MakeCanvas(ctx, name, kTaskSortingOrder);
    // Hangs from the root, not the question panel, so it stays up with the result screens after
    // the question is hidden.
    engine::MakeFullImage(ctx, *s.root, "Backdrop", nullptr).color = kPaper;
    s.question = &engine::MakeFilling(ctx, *s.root, "Question");
    Label(ctx, "Title", *s.question, {0.0f, 290.0f}, {1000.0f, 70.0f}, "Schoolwork",
          {.fontSize = 52, .colour = kInk, .fontStyle = engine::FontStyle::Bold});
    Label(ctx, "Hint", *s.question, {0.0f, -300.0f}, {1000.0f, 50.0f},
          "Type your answer, then press Return or OK.", {.fontSize = 26, .colour = kHintColour});
    return s;
}

/// The result screens, the OK button and the shared wiring.
void FinishScreen(engine::Context& ctx, const Screen& s, SchoolWorkTask& task, Vec2 okAt) {
    // Placed in the question panel, so the button goes away with the question.
    OkButton(ctx, *s.question, okAt, task);

    engine::GameObject& completed = engine::MakeFilling(ctx, *s.root, "AnswerCompleted");
    Label(ctx, "Text", completed, {0.0f, 0.0f}, {1100.0f, 120.0f}, "Schoolwork Completed",
          {.fontSize = 64, .colour = kRightColour, .fontStyle = engine::FontStyle::Bold});
    // Both result screens start inactive; the verdict switches on just one of them.
    completed.SetActive(false);

    engine::GameObject& wrong = engine::MakeFilling(ctx, *s.root, "AnswerWrong");
    Label(ctx, "Text", wrong, {0.0f, 40.0f}, {1100.0f, 120.0f}, "WRONG!",
          {.fontSize = 96, .colour = kWrongColour, .fontStyle = engine::FontStyle::Bold});
    Label(ctx, "Remark", wrong, {0.0f, -70.0f}, {1100.0f, 60.0f},
          "That is not the answer. The teacher will see it.", {.fontSize = 32, .colour = kInk});
    wrong.SetActive(false);

    task.question = s.question;
    task.answerCompleted = &completed;
    task.answerWrong = &wrong;
}

/// A problem line, one answer field and the OK button: the shape of most tasks.
template <class Task>
Task& OneLineTask(engine::Context& ctx, const std::string& name, const std::string& text) {
    // `Task` needs `questionText` and `playerAnswer` members and must derive from SchoolWorkTask
    // for FinishScreen. The problem line covers y 85 to 175, the field -40 to 40 and the button
    // -165 to -95, so none of them overlap.
    const Screen s = OpenScreen(ctx, name);
    auto& task = s.root->AddComponent<Task>();
    task.questionText = &Label(ctx, "QuestionText", *s.question, {0.0f, 130.0f}, {1100.0f, 90.0f},
                               text, {.fontSize = 60, .colour = kInk});
    task.playerAnswer =
        &AnswerField(ctx, "PlayerAnswer", *s.question, {0.0f, 0.0f}, {420.0f, 80.0f}, "answer");
    FinishScreen(ctx, s, task, {0.0f, -130.0f});
    return task;
}

}  // namespace

engine::GameObject& SchoolWorkAddAndSubTemplate(engine::Context& ctx) {
    return OneLineTask<SchoolWork_AddAndSub>(ctx, "SchoolWork_AddAndSub", "").gameObject();
}

engine::GameObject& SchoolWorkMultAndDivTemplate(engine::Context& ctx) {
    return OneLineTask<SchoolWork_MultAndDiv>(ctx, "SchoolWork_MultAndDiv", "").gameObject();
}

engine::GameObject& SchoolWorkAlgeTemplate(engine::Context& ctx) {
    auto& task = OneLineTask<SchoolWork_Alge>(ctx, "SchoolWork_Alge", "");
    // Works after OneLineTask returns because FinishScreen has wired `question` by then. At y 185
    // to 235 the label fits between the problem line, which ends at 175, and the title, which
    // starts at 255.
    Label(ctx, "Instruction", *task.question, {0.0f, 210.0f}, {1100.0f, 50.0f},
          "Solve for x:", {.fontSize = 34, .colour = kInk});
    return task.gameObject();
}

engine::GameObject& SchoolWorkMoreMathTemplate(engine::Context& ctx) {
    return OneLineTask<SchoolWork_MoreMath>(ctx, "SchoolWork_MoreMath", "").gameObject();
}

engine::GameObject& SchoolWorkFractionsTemplate(engine::Context& ctx) {
    const Screen s = OpenScreen(ctx, "SchoolWork_Fractions");
    auto& task = s.root->AddComponent<SchoolWork_Fractions>();
    // A monospaced face keeps both fractions over their bars whatever the digits.
    const engine::LabelStyle digits{.fontSize = 56, .colour = kInk, .font = "DejaVuSansMono"};
    // One label holds the upper numbers of both fractions and another the lower ones. They cover y
    // 170 to 240 and 90 to 160, leaving a gap of 10 units for the bars at 165.
    task.questionText_Top =
        &Label(ctx, "QuestionText_Top", *s.question, {0.0f, 205.0f}, {600.0f, 70.0f}, "", digits);
    task.questionText_Bottom = &Label(ctx, "QuestionText_Bottom", *s.question, {0.0f, 125.0f},
                                      {600.0f, 70.0f}, "", digits);
    task.symbolText =
        &Label(ctx, "SymbolText", *s.question, {0.0f, 165.0f}, {80.0f, 70.0f}, "", digits);
    // Centred 135 to each side of the sign, so the bars span x -160 to -110 and 110 to 160.
    Bar(ctx, "BarLeft", *s.question, {-135.0f, 165.0f}, 50.0f);
    Bar(ctx, "BarRight", *s.question, {135.0f, 165.0f}, 50.0f);
    task.playerAnswer1 =
        &AnswerField(ctx, "PlayerAnswer1", *s.question, {0.0f, 30.0f}, {220.0f, 70.0f}, "top");
    // The top field ends at y -5 and the bottom one starts at -25, so this 4-unit bar at -15 has 8
    // units free above and below.
    Bar(ctx, "AnswerBar", *s.question, {0.0f, -15.0f}, 240.0f);
    task.playerAnswer2 =
        &AnswerField(ctx, "PlayerAnswer2", *s.question, {0.0f, -60.0f}, {220.0f, 70.0f}, "bottom");
    Label(ctx, "Instruction", *s.question, {0.0f, -120.0f}, {1100.0f, 50.0f},
          "Work column by column: top with top, bottom with bottom. Do not reduce.",
          {.fontSize = 28, .colour = kHintColour});
    // OK sits lower than in the other tasks: the instruction reaches down to y -145 and the button
    // starts at -165.
    FinishScreen(ctx, s, task, {0.0f, -200.0f});
    return *s.root;
}

engine::GameObject& SchoolWorkPiTemplate(engine::Context& ctx) {
    const Screen s = OpenScreen(ctx, "SchoolWork_Pi");
    auto& task = s.root->AddComponent<SchoolWork_Pi>();
    Label(ctx, "QuestionText", *s.question, {0.0f, 150.0f}, {1100.0f, 140.0f},
          "What is pi rounded to two decimal places?\nWrite it with a dot, like 1.23.",
          {.fontSize = 44, .colour = kInk});
    task.playerAnswer = &AnswerField(ctx, "PlayerAnswer", *s.question, {0.0f, 0.0f},
                                     {420.0f, 80.0f}, "click here to answer");
    // Judged by its text form, so "3.140" or "3,14" does not count.
    task.answer = 3.14f;
    FinishScreen(ctx, s, task, {0.0f, -130.0f});
    return *s.root;
}

engine::GameObject& SchoolWorkPythTemplate(engine::Context& ctx) {
    const Screen s = OpenScreen(ctx, "SchoolWork_Pyth");
    auto& task = s.root->AddComponent<SchoolWork_Pyth>();
    Label(ctx, "QuestionText", *s.question, {0.0f, 160.0f}, {1150.0f, 160.0f},
          "A right triangle has legs a and b and the long side c.\n"
          "a\u00B2 + b\u00B2 = ?\u00B2\n"
          "Type the missing letter, in lower case.",
          {.fontSize = 40, .colour = kInk});
    // No input field is made here: `answer` is a label on the screen, starting as "_", and the
    // expected letter is held as text.
    task.answer = &Label(ctx, "Answer", *s.question, {0.0f, 0.0f}, {200.0f, 100.0f}, "_",
                         {.fontSize = 80, .colour = kInk, .fontStyle = engine::FontStyle::Bold});
    task.answerRight = "c";
    FinishScreen(ctx, s, task, {0.0f, -130.0f});
    return *s.root;
}

}  // namespace game
