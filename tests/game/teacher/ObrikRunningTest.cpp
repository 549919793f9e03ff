/*
 * Sends the running teacher to a notebook's paper point and follows it through the run, the
 * grading and the return to the chase. A run is ordered by RunTowardsThePaper; tests then set the
 * teacher down at the paper point, and the next frame finds it there and starts the grading. After
 * two seconds of game time the verdict appears and the chase resumes at a raised speed. The run
 * speed and the chase speed are separate values, so the tests check both.
 */
#include <gtest/gtest.h>

#include <string>

#include "NotebookRig.h"

namespace game {
namespace {

using test::NotebookRig;

/// The teacher sent to a notebook and standing at its paper point.
struct Grading : NotebookRig {
    // The base class builds the cast before the notebook reference is bound, so MakeNotebook
    // already has a world to work in.
    explicit Grading(const std::string& verdict = "Right")
        : notebook(MakeNotebook("Notebook_AddAndSub", {40.0f, 4.0f, 40.0f})) {
        notebook.answerCheck = verdict;
        // The goal has to be set before the teacher is moved onto it; the frame below then sees
        // the arrival, and the fixture ends with grading under way.
        teacher->RunTowardsThePaper(notebook.paperPos, &notebook.gameObject());
        teacher->transform().SetPosition(notebook.paperPos->transform().position());
        scene.Frame();
    }
    std::string Verdict() const { return notebook.animAnswer->currentStateName(); }

    NotebookScript& notebook;
};

TEST(RunningTeacher, ChasesFromTheStart) {
    NotebookRig rig;
    EXPECT_TRUE(rig.teacher->chasingPlayer);
    EXPECT_TRUE(rig.runningSound->isPlaying());
    EXPECT_EQ(rig.teacher->agent->destination(), rig.player->transform().position());
}

TEST(RunningTeacher, APaperRunLeavesThePlayerAtRunSpeed) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {40.0f, 4.0f, 40.0f});
    rig.teacher->RunTowardsThePaper(notebook.paperPos, &notebook.gameObject());
    rig.scene.Frame();
    EXPECT_FALSE(rig.teacher->chasingPlayer);
    EXPECT_FALSE(rig.teacher->isWriting);
    // The agent runs at 20 while the later chase speed is kept aside, already raised from 8 to 9
    // by this run.
    EXPECT_EQ(rig.teacher->agent->speed, 20.0f);
    EXPECT_EQ(rig.teacher->normSpeed, 9.0f);
    EXPECT_EQ(rig.teacher->agent->destination(), notebook.paperPos->transform().position());
}

TEST(RunningTeacher, GradesForTwoSecondsOfGameTimeThenShowsTheVerdictBesideThePaper) {
    Grading g;
    EXPECT_TRUE(g.teacher->isWriting);
    EXPECT_TRUE(g.teacher->agent->isStopped);
    EXPECT_FALSE(g.notebook.gameObject().activeSelf());
    EXPECT_FALSE(g.runningSound->isPlaying());

    g.scene.Seconds(1.0);
    g.scene.gc->PauseGame();
    g.scene.Seconds(5.0);
    EXPECT_TRUE(g.teacher->isWriting) << "grading waits while time stands still";
    g.scene.gc->UnpauseGame();
    // With the first second this makes 1.9 s of game time, just short of the two; the five paused
    // seconds do not count. The 0.15 s further down bring it to 2.05.
    g.scene.Seconds(0.9);
    EXPECT_TRUE(g.teacher->isWriting);
    EXPECT_EQ(g.Verdict(), "Blank");

    g.scene.Seconds(0.15);
    EXPECT_FALSE(g.teacher->isWriting);
    EXPECT_TRUE(g.teacher->chasingPlayer);
    EXPECT_FALSE(g.teacher->agent->isStopped);
    EXPECT_EQ(g.teacher->agent->speed, 9.0f);
    EXPECT_TRUE(g.notebook.gameObject().activeSelf());
    EXPECT_EQ(g.Verdict(), "Correct");
    EXPECT_TRUE(g.notebook.audioDevice->isPlaying());
    EXPECT_TRUE(g.runningSound->isPlaying());
}

TEST(RunningTeacher, OnlyTheExactTextRightIsGradedRight) {
    struct Case {
        const char* answerCheck;
        const char* verdict;
    };
    // Case and trailing spaces matter, and an unanswered task with an empty text is graded wrong.
    const Case cases[] = {{"Right", "Correct"},
                          {"Wrong", "Wrong"},
                          {"", "Wrong"},
                          {"right", "Wrong"},
                          {"Right ", "Wrong"}};
    for (const Case& c : cases) {
        Grading g(c.answerCheck);
        g.scene.Seconds(2.05);
        ASSERT_FALSE(g.teacher->isWriting);
        EXPECT_EQ(g.Verdict(), c.verdict) << '"' << c.answerCheck << '"';
        // The right clip is 0.5 s and the wrong one 1.5 s: 1 s on, only the wrong one sounds.
        g.scene.Seconds(1.0);
        EXPECT_EQ(g.notebook.audioDevice->isPlaying(), std::string(c.verdict) == "Wrong")
            << '"' << c.answerCheck << '"';
    }
}

TEST(RunningTeacher, EveryPaperRunAddsOneToTheChaseSpeed) {
    NotebookRig rig;
    NotebookScript& first = rig.MakeNotebook("Notebook_First", {40.0f, 4.0f, 40.0f});
    NotebookScript& second = rig.MakeNotebook("Notebook_Second", {-40.0f, 4.0f, 40.0f}, 1);
    for (NotebookScript* paper : {&first, &second}) {
        rig.teacher->RunTowardsThePaper(paper->paperPos, &paper->gameObject());
        rig.teacher->transform().SetPosition(paper->paperPos->transform().position());
        // Covers the arrival and the two seconds of grading, so the teacher is chasing again
        // before the next paper is given.
        rig.scene.Seconds(2.1);
        ASSERT_TRUE(rig.teacher->chasingPlayer);
    }
    // Two runs raise the starting speed of 8 to 10.
    EXPECT_EQ(rig.teacher->agent->speed, 10.0f);
}

TEST(RunningTeacher, ASecondRunReplacesTheFirstPaper) {
    NotebookRig rig;
    NotebookScript& first = rig.MakeNotebook("Notebook_First", {40.0f, 4.0f, 40.0f});
    NotebookScript& second = rig.MakeNotebook("Notebook_Second", {-40.0f, 4.0f, 40.0f}, 1);
    rig.teacher->RunTowardsThePaper(first.paperPos, &first.gameObject());
    rig.scene.Frame();
    rig.teacher->RunTowardsThePaper(second.paperPos, &second.gameObject());
    // Standing at the old paper's point must do nothing now, so that notebook stays visible and
    // ungraded.
    rig.teacher->transform().SetPosition(first.paperPos->transform().position());
    rig.scene.Frame();
    EXPECT_FALSE(rig.teacher->isWriting) << "the first paper is no longer its goal";
    EXPECT_TRUE(first.gameObject().activeSelf());
    // The speed rises when a run is ordered and not when it is finished: the abandoned first run
    // still counts, giving 8 + 1 + 1.
    EXPECT_EQ(rig.teacher->normSpeed, 10.0f);
    EXPECT_EQ(rig.teacher->currentPaper.get(), &second.gameObject());
}

}  // namespace
}  // namespace game
