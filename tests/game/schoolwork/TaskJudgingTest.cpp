/*
 * Opens schoolwork tasks in a headless school scene, answers them, and reads the verdict from the
 * notebook's answerCheck. OpenedTask does the wiring a notebook would do and runs the first frame;
 * AdditionTask then fixes the operands so the right answer is known. Answers arrive through
 * SetText or the scripted keyboard, and Return or the OK button has them judged. A task is judged
 * once and closes after a delay, so tests that need several verdicts open a new scene for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SchoolScene.h"
#include "engine/core/NumberText.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/SchoolWorkTemplates.h"
#include "game/schoolwork/SchoolWork_AddAndSub.h"
#include "game/schoolwork/SchoolWork_Alge.h"
#include "game/schoolwork/SchoolWork_Fractions.h"
#include "game/schoolwork/SchoolWork_MoreMath.h"
#include "game/schoolwork/SchoolWork_MultAndDiv.h"
#include "game/schoolwork/SchoolWork_Pi.h"
#include "game/schoolwork/SchoolWork_Pyth.h"
#include "game/teacher/NotebookScript.h"

namespace game {
namespace {

/// A task opened for a notebook, as the notebook opens it, after its first frame.
template <class Task>
struct OpenedTask {
    // The game controller and the notebook are set before the first frame, so the task has them
    // when it starts. `beforeStart` also runs ahead of that frame, which lets a test see what
    // starting does to the state it left behind.
    explicit OpenedTask(const engine::Template& make,
                        const std::function<void(Task&)>& beforeStart = {}) {
        engine::GameObject& notebook = scene.ctx.world.CreateObject("Notebook_Test");
        paper = &notebook.AddComponent<NotebookScript>();
        engine::GameObject& object = scene.ctx.world.Instantiate(make);
        self = &object;
        task = object.GetComponent<Task>();
        task->gc = scene.gc;
        task->currentPaper = &notebook;
        if (beforeStart) beforeStart(*task);
        scene.Frame();
    }
    // Turns false once the task's object is gone. From then on `task` must not be used, as a plain
    // pointer does not notice.
    bool open() const { return static_cast<bool>(self); }
    // Looks for a child named "OK" under the question panel and dereferences each step, so the
    // template must have that child with a Button on it.
    engine::Button& okButton() const {
        return *task->question->transform()
                    .Find("OK")
                    ->gameObject()
                    .template GetComponent<engine::Button>();
    }

    // Declared first, so it is built before and destroyed after the members that refer to objects
    // in its world.
    test::SchoolScene scene;
    NotebookScript* paper = nullptr;
    engine::Ref<engine::GameObject> self;
    Task* task = nullptr;
};

/// An addition task whose expected answer is `num1` + `num2`.
struct AdditionTask : OpenedTask<SchoolWork_AddAndSub> {
    // The base constructor has already run the first frame, so the operands are replaced
    // afterwards and ComposeProblem is called again to bring text and answer into line with them.
    AdditionTask(float num1, float num2) : OpenedTask(SchoolWorkAddAndSubTemplate) {
        task->num1 = num1;
        task->num2 = num2;
        task->ID = 0.0f;
        task->ComposeProblem();
    }
    // Puts the text straight into the field, without the keyboard, then presses Return and runs
    // the one frame in which it is judged.
    void Answer(const std::string& typed) {
        task->playerAnswer->SetText(typed);
        scene.Press("return");
    }
};

TEST(TaskJudging, AnswersAreComparedAsExactText) {
    struct Case {
        float num1, num2;
        std::string typed;
        const char* verdict;
    };
    // Equal value is not enough: "07" and "7.0" both mean 7 but differ from the text "7". Empty
    // text, words and ten thousand digits are plain wrong answers too.
    const Case cases[] = {
        {7, 0, "7", "Right"},     {7, 0, "07", "Wrong"},
        {7, 0, "7.0", "Wrong"},   {7, 0, " 7", "Wrong"},
        {7, 0, "7 ", "Wrong"},    {7, 0, "", "Wrong"},
        {7, 0, "seven", "Wrong"}, {-3, 0, "-3", "Right"},
        {-3, 0, "3", "Wrong"},    {7, 0, std::string(10000, '7'), "Wrong"},
    };
    for (const Case& c : cases) {
        AdditionTask t(c.num1, c.num2);
        t.Answer(c.typed);
        // The message is cut to 12 characters so the long row does not flood the output.
        EXPECT_EQ(t.paper->answerCheck, c.verdict) << '"' << c.typed.substr(0, 12) << '"';
        // Wrapping one side in std::string makes this compare the text; two bare char pointers
        // would compare addresses.
        EXPECT_EQ(t.task->answerCompleted->activeSelf(), c.verdict == std::string("Right"));
        EXPECT_EQ(t.task->answerWrong->activeSelf(), c.verdict == std::string("Wrong"));
        EXPECT_FALSE(t.task->question->activeSelf());
    }
}

// Goes through the scripted keyboard, which needs the field to have focus. The leading space must
// survive, and it alone makes the answer wrong.
TEST(TaskJudging, TypedCharactersReachTheFieldAsTheyAre) {
    AdditionTask t(7, 0);
    ASSERT_TRUE(t.task->playerAnswer->isFocused());
    t.scene.Type(" 7");
    EXPECT_EQ(t.task->playerAnswer->text(), " 7");
    t.scene.Press("return");
    EXPECT_EQ(t.paper->answerCheck, "Wrong");
}

TEST(TaskJudging, CompletedLabelCountsTheNotebooks) {
    AdditionTask t(2, 2);
    // Set when the task is already open, so a label filled in at opening would miss this count.
    t.scene.gc->notebooks = 4;
    t.Answer("4");
    EXPECT_EQ(t.task->answerCompleted->GetComponentInChildren<engine::Text>()->text,
              "Schoolwork 4 Completed");
}

// At 60 frames a second, the waits come to 60 + 1 + 54 = 115 frames, or 1.92 s, with the task
// still open, and 12 more make 2.12 s, past the limit. Had the second press restarted the wait,
// only 1.1 s would have passed and the task would still be there.
TEST(TaskJudging, ClosesTwoRealSecondsAfterTheFirstPressWhileGameTimeStandsStill) {
    AdditionTask t(1, 1);
    ASSERT_TRUE(t.scene.gc->learningActiveNow());
    t.Answer("2");
    ASSERT_EQ(t.scene.ctx.time.timeScale, 0.0f);
    // Exact equality is fair later on, since a time scale of 0 adds nothing to game time.
    const double gameTime = t.scene.ctx.time.time();
    t.scene.Seconds(1.0);
    t.Answer("5");  // a second Return judges nothing and does not restart the wait
    // A direct call has to be ignored as well, now that the verdict is given.
    t.task->ok();
    EXPECT_EQ(t.paper->answerCheck, "Right");
    EXPECT_FALSE(t.task->answerWrong->activeSelf());
    t.scene.Seconds(0.9);
    EXPECT_TRUE(t.open());
    EXPECT_EQ(t.scene.ctx.time.time(), gameTime);
    t.scene.Seconds(0.2);
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.scene.gc->learningActiveNow());
    // The clock is checked two frames after the task has gone, not in the frame that closes it.
    t.scene.Frame(2);
    EXPECT_EQ(t.scene.ctx.time.timeScale, 1.0f);
}

TEST(TaskJudging, OkButtonJudgesOnceLikeReturn) {
    AdditionTask t(3, 4);
    t.task->playerAnswer->SetText("7");
    // No frame runs between the press and the checks, so the button has to judge at once.
    t.okButton().Press();
    EXPECT_TRUE(t.task->answered);
    EXPECT_EQ(t.paper->answerCheck, "Right");
    // 8 is wrong for 3 + 4, so a verdict that stays Right shows Return did not judge again.
    t.task->playerAnswer->SetText("8");
    t.scene.Press("return");
    EXPECT_EQ(t.paper->answerCheck, "Right");
}

TEST(TaskFocus, EachTaskPreparesItsFieldsAsItOpens) {
    // Put into a field before the first frame; whether it is still there afterwards tells if the
    // task clears its field on opening.
    const auto junk = [](engine::InputField* f) { f->SetText("junk"); };
    {
        OpenedTask<SchoolWork_AddAndSub> t(SchoolWorkAddAndSubTemplate,
                                           [&](auto& k) { junk(k.playerAnswer.get()); });
        EXPECT_EQ(t.task->playerAnswer->text(), "");
        EXPECT_TRUE(t.task->playerAnswer->isFocused());
    }
    {
        OpenedTask<SchoolWork_MultAndDiv> t(SchoolWorkMultAndDivTemplate,
                                            [&](auto& k) { junk(k.playerAnswer.get()); });
        EXPECT_EQ(t.task->playerAnswer->text(), "");
        EXPECT_TRUE(t.task->playerAnswer->isFocused());
    }
    {
        OpenedTask<SchoolWork_MoreMath> t(SchoolWorkMoreMathTemplate,
                                          [&](auto& k) { junk(k.playerAnswer.get()); });
        EXPECT_EQ(t.task->playerAnswer->text(), "");
        EXPECT_TRUE(t.task->playerAnswer->isFocused());
    }
    {
        // The algebra task takes the focus but leaves the old text in place.
        OpenedTask<SchoolWork_Alge> t(SchoolWorkAlgeTemplate,
                                      [&](auto& k) { junk(k.playerAnswer.get()); });
        EXPECT_EQ(t.task->playerAnswer->text(), "junk");
        EXPECT_TRUE(t.task->playerAnswer->isFocused());
    }
    {
        // The Pi task neither clears its field nor focuses it, so a player has to select it first.
        OpenedTask<SchoolWork_Pi> t(SchoolWorkPiTemplate,
                                    [&](auto& k) { junk(k.playerAnswer.get()); });
        EXPECT_EQ(t.task->playerAnswer->text(), "junk");
        EXPECT_FALSE(t.task->playerAnswer->isFocused());
    }
    {
        OpenedTask<SchoolWork_Fractions> t(SchoolWorkFractionsTemplate, [&](auto& k) {
            junk(k.playerAnswer1.get());
            junk(k.playerAnswer2.get());
        });
        EXPECT_EQ(t.task->playerAnswer1->text(), "");
        EXPECT_EQ(t.task->playerAnswer2->text(), "");
        // Both fields are cleared, but the focus ends on the second one.
        EXPECT_FALSE(t.task->playerAnswer1->isFocused());
        EXPECT_TRUE(t.task->playerAnswer2->isFocused());
    }
}

TEST(TaskKinds, EveryTaskTakesItsRightAnswerAndCloses) {
    // Takes `auto&` because each OpenedTask<...> is a type of its own. The wait of 2.1 s is just
    // past the two-second closing delay.
    const auto judge = [](auto& t, const char* name) {
        EXPECT_TRUE(t.scene.gc->learningActiveNow()) << name;
        t.okButton().Press();
        EXPECT_EQ(t.paper->answerCheck, "Right") << name;
        t.scene.Seconds(2.1);
        EXPECT_FALSE(t.open()) << name;
        EXPECT_FALSE(t.scene.gc->learningActiveNow()) << name;
    };
    // Formats the task's own answer with NumberText, so whatever problem was drawn, the text
    // matches what the judge expects.
    const auto typeExpected = [](auto& t) {
        t.task->playerAnswer->SetText(engine::NumberText(t.task->answer));
    };
    {
        OpenedTask<SchoolWork_AddAndSub> t(SchoolWorkAddAndSubTemplate);
        typeExpected(t);
        judge(t, "AddAndSub");
    }
    {
        OpenedTask<SchoolWork_MultAndDiv> t(SchoolWorkMultAndDivTemplate);
        typeExpected(t);
        judge(t, "MultAndDiv");
    }
    {
        OpenedTask<SchoolWork_Alge> t(SchoolWorkAlgeTemplate);
        typeExpected(t);
        judge(t, "Alge");
    }
    {
        OpenedTask<SchoolWork_MoreMath> t(SchoolWorkMoreMathTemplate);
        typeExpected(t);
        judge(t, "MoreMath");
    }
    {
        OpenedTask<SchoolWork_Fractions> t(SchoolWorkFractionsTemplate);
        t.task->playerAnswer1->SetText(engine::NumberText(t.task->answer_Top));
        t.task->playerAnswer2->SetText(engine::NumberText(t.task->answer_Bottom));
        judge(t, "Fractions");
    }
    {
        OpenedTask<SchoolWork_Pi> t(SchoolWorkPiTemplate);
        t.task->playerAnswer->SetText("3.14");
        judge(t, "Pi");
    }
    {
        // This task has no input field here: the letter comes from the keyboard, and Type runs the
        // frame that takes it in.
        OpenedTask<SchoolWork_Pyth> t(SchoolWorkPythTemplate);
        t.scene.Type("c");
        judge(t, "Pyth");
    }
}

TEST(TaskJudging, FractionsNeedBothColumns) {
    struct Case {
        const char* top;
        const char* bottom;
        const char* verdict;
    };
    // The problem is 2/5 style columns with subtraction, 2 - 5 = -3 on top and 1 - 8 = -7 below.
    // Each wrong row flips the sign in one column only, so neither column can be skipped.
    const Case cases[] = {{"-3", "-7", "Right"}, {"-3", "7", "Wrong"}, {"3", "-7", "Wrong"}};
    for (const Case& c : cases) {
        OpenedTask<SchoolWork_Fractions> t(SchoolWorkFractionsTemplate);
        t.task->num1_Top = 2;
        t.task->num2_Top = 5;
        t.task->num1_Bottom = 1;
        t.task->num2_Bottom = 8;
        t.task->ID = 1;
        t.task->ComposeProblem();
        t.task->playerAnswer1->SetText(c.top);
        t.task->playerAnswer2->SetText(c.bottom);
        t.scene.Press("return");
        EXPECT_EQ(t.paper->answerCheck, c.verdict) << c.top << " over " << c.bottom;
    }
}

TEST(TaskJudging, DivisionWantsSevenSignificantDigits) {
    // 2.3333333 lies closer to 7 / 3 but has eight digits, so it fails like the shorter 2.33. A
    // decimal comma fails as well.
    for (const auto& [typed, verdict] : {std::pair{"2.333333", "Right"},
                                         {"2.33", "Wrong"},
                                         {"2,333333", "Wrong"},
                                         {"2.3333333", "Wrong"}}) {
        OpenedTask<SchoolWork_MultAndDiv> t(SchoolWorkMultAndDivTemplate);
        t.task->num1 = 7;
        t.task->num2 = 3;
        t.task->ID = 1;
        t.task->ComposeProblem();
        t.task->playerAnswer->SetText(typed);
        t.scene.Press("return");
        EXPECT_EQ(t.paper->answerCheck, verdict) << typed;
    }
}

// The answer is a shown text holding one letter, with "_" standing for blank. A new letter takes
// the place of the old one, so "b" then "c" leaves "c", not "bc".
TEST(LetterTask, EachLetterReplacesTheAnswerAndBackspaceBlanksIt) {
    OpenedTask<SchoolWork_Pyth> t(SchoolWorkPythTemplate);
    EXPECT_EQ(t.task->answer->text, "_");
    t.scene.Type("b");
    EXPECT_EQ(t.task->answer->text, "b");
    t.scene.Type("c");
    EXPECT_EQ(t.task->answer->text, "c");
    t.scene.Press("backspace");
    EXPECT_EQ(t.task->answer->text, "_");
    t.scene.Type("C");  // shifted: the case is the keyboard's, and the letter is wanted in lower
    EXPECT_EQ(t.task->answer->text, "C");
    // "C" is judged wrong although "c" is the right answer: case counts in the comparison.
    t.scene.Press("return");
    EXPECT_EQ(t.paper->answerCheck, "Wrong");
}

}  // namespace
}  // namespace game
