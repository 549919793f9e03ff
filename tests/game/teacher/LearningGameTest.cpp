/*
 * Builds the maths screen with the school's own cast builder in a small scene, plays it by keypad
 * calls, typed keys and frames, and checks the marks, text, voice queue, teacher and hunt. The
 * fixture settles the controller's state and the teacher first, then builds the screen, hands it
 * clips, activates it and runs one frame. Each test, and each row of most tables, makes a fresh
 * fixture, because an answered problem cannot be taken back. The helpers act on whichever problem
 * is open, so three answers in a row finish a game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/levels/LevelMap.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/LearningGameCast.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/teacher/LearningProblems.h"
#include "game/teacher/MathGameScript.h"
#include "game/teacher/ObrikScript.h"
#include "tests/game/schoolwork/SchoolScene.h"

namespace game {
namespace {

// The length matters as well as the name, since it decides how long a source keeps playing: the
// default 0.5 s gives 4000 zero samples at 8000 a second.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 8000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 0);
    return clip;
}

/// A learning game as the school builds it, for a notebook that has just been counted, with
/// the hearing teacher standing by and every voice line a short silent clip of its own name.
struct LearningGame {
    // Mode, notebook count and hunt flag are written to the controller before the screen is built
    // and activated, so the first problem already follows them. A test that changes them
    // afterwards would be too late for whatever the opening frame has decided.
    explicit LearningGame(const std::string& mode, int notebooks = 1, bool hunting = false) {
        engine::World& world = scene.ctx.world;
        engine::GameObject& body = world.CreateObject("Obrik");
        body.AddComponent<engine::NavMeshAgent>();
        teacher = &body.AddComponent<ObrikScript>();
        teacher->obrikSpeedScale = 1.0f;
        // The teacher stays disabled unless a test enables it; the closing remark test does so, as
        // it reads the priority of a heard noise.
        teacher->SetEnabled(false);
        scene.gc->obrikScrpt = teacher;
        scene.gc->mode = mode;
        scene.gc->notebooks = notebooks;
        scene.gc->spoopMode = hunting;

        CastContext cast{scene.ctx, map};
        cast.controller = scene.gc;
        object = &BuildLearningGame(cast, "LearningGame");
        game = object->GetComponent<MathGameScript>();
        // The clips must be in place before activation: by the end of the frame below the first
        // lines are already queued, and QueueHead reads a name through the queued pointer.
        GiveVoices();
        object->SetActive(true);
        scene.Frame();
    }

    void GiveVoices() {
        game->obrik_intro = Clip("intro");
        game->obrik_howto = Clip("howto");
        game->obrik_plus = Clip("plus");
        game->obrik_minus = Clip("minus");
        game->obrik_equals = Clip("equals");
        for (std::size_t i = 0; i < game->obrik_numbers.size(); ++i) {
            game->obrik_numbers[i] = Clip("num" + std::to_string(i));
        }
        // Names count from 1 while the array counts from 0, so "problem1" is the clip at index 0.
        for (std::size_t i = 0; i < game->obrik_problems.size(); ++i) {
            game->obrik_problems[i] = Clip("problem" + std::to_string(i + 1));
        }
    }

    /// Answers the open problem right, by the keypad.
    void AnswerRight() {
        // Feeds the solution's text to the keypad one character at a time: -4 becomes
        // ButtonPress(-1) and then ButtonPress(4). Any character but the minus is taken as a
        // digit, so the solution has to be a whole number.
        for (const char c : engine::NumberText(game->solution)) {
            game->ButtonPress(c == '-' ? -1 : c - '0');
        }
        game->OKButton();
    }
    // Key 10 lies outside the digits 0 to 9. Callers count on the result being marked wrong
    // whatever the solution is, so this press must not leave a right answer in the field.
    void AnswerWrong() {
        game->ButtonPress(10);
        game->OKButton();
    }
    std::string Answer() const { return game->playerAnswer->text(); }
    std::string Line(int n) const {
        const auto& label = n == 1   ? game->questionText
                            : n == 2 ? game->questionText2
                                     : game->questionText3;
        return label->text;
    }
    // Problems count from 1. Passing 0 would turn -1 into a huge index, far outside the results.
    const std::shared_ptr<engine::Texture>& Mark(int problem) const {
        return game->results[static_cast<std::size_t>(problem - 1)]->texture;
    }
    // An empty queue gives an empty name, so a stale or null first entry is not read.
    std::string QueueHead() const {
        return game->audioInQueue > 0 ? game->audioQueue[0]->name : std::string();
    }

    test::SchoolScene scene;
    LevelMap map;
    // These pointers own nothing; the objects belong to the scene's world. The object and game
    // pointers dangle once the screen has closed and been destroyed, so a test that runs past that
    // point needs a Ref.
    ObrikScript* teacher = nullptr;
    engine::GameObject* object = nullptr;
    MathGameScript* game = nullptr;
};

TEST(LearningGame, TheThirdProblemIsImpossibleOnlyWhereTheModeSaysSo) {
    struct Case {
        const char* mode;
        int notebooks;
        bool impossibleThird;
    };
    // Story mode is impossible at notebook 2 and still at 5, while endless mode is so at 2 but not
    // at 3. Each row is tried with problems 1 to 3, which also proves that the first two stay
    // solvable.
    const Case cases[] = {
        {"story", 1, false},   {"story", 2, true},   {"story", 5, true},
        {"endless", 1, false}, {"endless", 2, true}, {"endless", 3, false},
    };
    for (const Case& c : cases) {
        for (int problem = 1; problem <= 3; ++problem) {
            EXPECT_EQ(IsImpossibleProblem(c.mode, problem, c.notebooks),
                      problem == 3 && c.impossibleThird)
                << c.mode << " notebook " << c.notebooks << " problem " << problem;
        }
    }
    // Neither mode knows no normal problem at all.
    EXPECT_TRUE(IsImpossibleProblem("", 1, 1));
}

TEST(LearningGame, AnImpossibleProblemShowsThreeGarbledLinesAndNothingSolvesIt) {
    LearningGame t("story", 2);
    t.AnswerRight();
    t.AnswerRight();
    ASSERT_EQ(t.game->problem, 3);
    EXPECT_TRUE(t.game->impossibleMode);
    for (int line = 1; line <= 3; ++line) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; finding the heading further on would fail.
        EXPECT_EQ(t.Line(line).rfind("SOLVE MATH Q3: \n", 0), 0u) << t.Line(line);
        EXPECT_NE(t.Line(line).find('.'), std::string::npos) << "fractions: " << t.Line(line);
    }
    // Even the text of the game's own solution field is marked wrong here, so an impossible
    // problem does not depend on that number being out of reach.
    t.AnswerRight();
    EXPECT_EQ(t.game->problemsWrong, 1);
    EXPECT_EQ(t.Mark(3), t.game->incorrect);
    // Story mode: the third wrong answer is lasting anger.
    EXPECT_FLOAT_EQ(t.teacher->obrikAnger, 1.0f);
}

TEST(LearningGame, AnswersAreTheProblemsTextWithTheMinusSign) {
    // The last argument picks the sign: 1 gives the minus and 0 the plus.
    EXPECT_EQ(NormalProblemText(1, 3.0f, 7.0f, 1), "SOLVE MATH Q1: \n \n3-7=");
    EXPECT_EQ(NormalProblemText(2, 9.0f, 0.0f, 0), "SOLVE MATH Q2: \n \n9+0=");
    struct Case {
        float solution;
        const char* typed;  // on the keyboard; "k:" first means on the keypad
        bool right;
    };
    // The comparison is by text and not by value: "04" is wrong for 4, and an empty field is wrong
    // for 0 although it might be read as zero.
    const Case cases[] = {
        {-4.0f, "k:-4", true}, {-4.0f, "-4", true}, {-4.0f, "4", false},
        {4.0f, "04", false},   {0.0f, "", false},   {12.0f, "12", true},
    };
    for (const Case& c : cases) {
        LearningGame t("story");
        // Replacing the solution after the question is shown works because the answer is checked
        // against this field, not against the text on screen.
        t.game->solution = c.solution;
        std::string typed = c.typed;
        if (typed.rfind("k:", 0) == 0) {
            for (const char ch : typed.substr(2)) t.game->ButtonPress(ch == '-' ? -1 : ch - '0');
        } else if (!typed.empty()) {
            t.scene.Type(typed);
        }
        EXPECT_EQ(t.Answer(), typed.rfind("k:", 0) == 0 ? typed.substr(2) : typed);
        t.scene.Press("return");
        EXPECT_EQ(t.Mark(1), c.right ? t.game->correct : t.game->incorrect) << c.typed;
        EXPECT_EQ(t.game->problem, 2) << c.typed;
        EXPECT_EQ(t.Answer(), "") << "the next problem starts empty";
    }
}

TEST(LearningGame, OkTwiceAnswersTheNextProblemEmpty) {
    LearningGame t("story");
    t.AnswerRight();
    // The first OK emptied the field and opened problem 2, so this one submits nothing and is
    // marked wrong.
    t.game->OKButton();
    EXPECT_EQ(t.Mark(1), t.game->correct);
    EXPECT_EQ(t.Mark(2), t.game->incorrect);
    EXPECT_EQ(t.game->problem, 3);
    EXPECT_EQ(t.game->problemsWrong, 1);
}

TEST(LearningGame, TheClosingRemarkFitsHowTheGameWent) {
    struct Case {
        const char* mode;
        bool hunting;
        int wrong;
        std::string remark;  // "hint" and "endless" stand for either of their two
        bool heard;
    };
    // One or two wrong answers earn a hint in either mode, and three are loud enough for the
    // teacher to hear. The endless remark needs a perfect game with the hunt already on; without
    // the hunt, a perfect endless game gets the story remark.
    const Case cases[] = {
        {"story", false, 0, "WOW! YOU EXIST!", false},
        {"story", false, 3, "I HEAR MATH THAT BAD", true},
        {"story", false, 2, "hint", false},
        {"endless", true, 0, "endless", false},
        {"endless", true, 1, "hint", false},
        {"endless", false, 0, "WOW! YOU EXIST!", false},
    };
    for (const Case& c : cases) {
        LearningGame t(c.mode, 1, c.hunting);
        t.teacher->SetEnabled(true);
        for (int problem = 1; problem <= 3; ++problem) {
            // The wrong answers come first: with two wanted, problems 1 and 2 fail and 3 is right.
            if (problem <= c.wrong) {
                t.AnswerWrong();
            } else {
                t.AnswerRight();
            }
        }
        const std::string first = t.Line(1);
        if (c.remark == "hint") {
            EXPECT_TRUE(first == t.game->hintText[0] || first == t.game->hintText[1]) << first;
        } else if (c.remark == "endless") {
            EXPECT_TRUE(first == t.game->endlessHintText[0] || first == t.game->endlessHintText[1])
                << first;
        } else {
            EXPECT_EQ(first, c.remark);
        }
        if (c.wrong > 0) {
            EXPECT_EQ(t.Line(2), "");
        }
        EXPECT_EQ(t.scene.gc->failedNotebooks, c.heard ? 1 : 0) << c.mode << c.wrong;
        // Priority 7 shows that the noise reached the teacher; 0 means nothing was heard.
        EXPECT_EQ(t.teacher->currentPriority, c.heard ? 7.0f : 0.0f) << c.mode << c.wrong;
        // Only a wrong answer starts the hunt.
        EXPECT_EQ(t.scene.gc->spoopMode, c.hunting || c.wrong > 0) << c.mode << c.wrong;
    }
}

TEST(LearningGame, ClosesFiveRealSecondsAfterTheLastAnswerAndAPerfectEndlessOneCalms) {
    LearningGame t("endless", 1, true);
    t.teacher->obrikAnger = 3.0f;
    for (int i = 0; i < 3; ++i) t.AnswerRight();
    // A Ref turns false when its object is destroyed, so the closing can be checked without
    // touching a dead pointer.
    const engine::Ref<engine::GameObject> screen(t.object);
    // Five seconds are 300 frames of a sixtieth each. After 299, about 4.98 s, the screen must
    // still stand and the calming must still wait; the single frame below completes the delay.
    t.scene.Frame(299);
    EXPECT_TRUE(screen);
    EXPECT_EQ(t.scene.ctx.time.timeScale, 0.0f) << "the delay runs on real time";
    EXPECT_FLOAT_EQ(t.teacher->obrikAnger, 3.0f);
    t.scene.Frame();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(t.scene.gc->learningActiveNow());
    EXPECT_FLOAT_EQ(t.teacher->obrikAnger, 2.0f);
}

TEST(LearningGame, TheIntroIsReadOnlyForTheFirstNotebook) {
    LearningGame first("story", 1);
    EXPECT_EQ(first.QueueHead(), "intro");
    // The second entry is read without a length check, so the first notebook has to queue at least
    // two lines.
    EXPECT_EQ(first.game->audioQueue[1]->name, "howto");
    LearningGame second("story", 2);
    EXPECT_EQ(second.QueueHead(), "problem1");
}

TEST(LearningGame, AccessCodesShowTheirWordsAndCountAsAnswers) {
    LearningGame t("story");
    t.scene.Type("27194863");
    t.scene.Press("return");
    EXPECT_EQ(t.game->problemsWrong, 1);
    EXPECT_EQ(t.Mark(1), t.game->incorrect);
    EXPECT_TRUE(t.scene.gc->spoopMode);
    // The code's words are looked for only after another frame, while the mark and the hunt are
    // already settled by the press itself.
    t.scene.Frame();
    EXPECT_EQ(t.Line(1), "USE THESE TO STICK TO THE CEILING!");
    // It stays over every later problem and the closing remark.
    t.AnswerRight();
    t.AnswerRight();
    t.scene.Frame();
    // Problem 4 means that all three are answered and the closing remark is due, yet the code's
    // words still cover it.
    EXPECT_EQ(t.game->problem, 4);
    EXPECT_EQ(t.Line(1), "USE THESE TO STICK TO THE CEILING!");
    EXPECT_EQ(t.Line(2), "");
    // Once closing, OK still takes a code, and counts nothing.
    t.game->ButtonPress(4);
    t.game->OKButton();
    EXPECT_EQ(t.game->problemsWrong, 1);
}

TEST(LearningGame, OnceTheHuntIsOnTheTeachersPictureIsSilentAndOutOfView) {
    LearningGame before("story", 2);
    before.scene.Frame(2);
    EXPECT_TRUE(before.game->obrikAudio->isPlaying());
    before.AnswerWrong();
    before.scene.Frame(30);
    EXPECT_FALSE(before.game->obrikAudio->isPlaying());
    EXPECT_GT(before.game->audioInQueue, 0) << "the next problem is queued, never heard";

    LearningGame during("story", 2, true);
    during.scene.Frame(2);
    EXPECT_FALSE(during.game->obrikAudio->isPlaying());
    // The picture is hidden by moving it far off the screen, so its position is what tells that it
    // is out of view.
    EXPECT_EQ(during.game->obrikFeedTransform->transform().localPosition(),
              engine::Vec3(-1000.0f, -1000.0f, 0.0f));
}

TEST(LearningGame, AGamepadWalksTheKeypadAndThePointerGivesTheSelectionBack) {
    LearningGame t("story");
    engine::EventSystem& selection = t.scene.ui.eventSystem();
    const auto selected = [&] { return selection.selected() ? selection.selected()->name : ""; };
    // A press, and a frame to let go, so the next press goes down again.
    const auto tap = [&](const std::string& name) {
        t.scene.Press(name);
        t.scene.Frame();
    };
    EXPECT_EQ(selected(), "PlayerAnswer");
    // The walk starts in the answer field: down enters the keypad at 1, right goes to 2, and down
    // from there reaches 5 in the row below.
    tap("Menu Down");
    EXPECT_EQ(selected(), "Key_1");
    tap("Menu Right");
    tap("Menu Down");
    EXPECT_EQ(selected(), "Key_5");
    tap("Submit");
    EXPECT_EQ(t.Answer(), "5");
    // Down to 0 and the OK under it, and back up to 0.
    tap("Menu Down");
    tap("Menu Down");
    // Counted from 5, the second press lands on 0 and this third one on OK.
    tap("Menu Down");
    EXPECT_EQ(selected(), "OK");
    tap("Menu Up");
    EXPECT_EQ(selected(), "Key_0");
    // Moving the pointer ends the gamepad walk and hands the selection back to the answer field.
    t.scene.device.MovePointer({100.0f, 100.0f});
    t.scene.Frame();
    EXPECT_EQ(selected(), "PlayerAnswer");
    // Typing works whatever holds the selection.
    t.scene.Type("-");
    // The minus is appended to the 5 already there, so the field accepts it in any place.
    EXPECT_EQ(t.Answer(), "5-");
}

}  // namespace
}  // namespace game
