/*
 * Places notebooks around the player, presses the use button and checks what one press sets off:
 * the count, the task, the teacher's paper run and the notebook's own state. Before the finale a
 * used notebook lies down and counts once; in the finale each use is a schoolwork and takes the
 * notebook away. In endless mode a used one stands up again after a countdown that needs the
 * player far off. FinishTask has to run before another use, because an open task stops time and a
 * press then does nothing.
 */
#include <gtest/gtest.h>

#include "NotebookRig.h"
#include "engine/core/Ref.h"
#include "game/characters/PrincipalScript.h"
#include "game/player/PlayerScript.h"

namespace game {
namespace {

using test::NotebookRig;

TEST(Notebook, FirstUseCountsOpensTheTaskSendsTheTeacherAndLaysThePictureFlat) {
    NotebookRig rig;
    // A depth of 9.9 is just within reach; the next test stands the notebook at 10.0 and gets
    // nothing, so together they pin the limit.
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 9.9f});
    EXPECT_TRUE(notebook.up);
    rig.Use();

    EXPECT_EQ(rig.scene.gc->notebooks, 1);
    EXPECT_TRUE(notebook.collected);
    EXPECT_FALSE(notebook.up);
    EXPECT_EQ(notebook.respawnTime, 120.0f);
    engine::GameObject* task = rig.Find("SchoolWork_AddAndSub");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetComponent<SchoolWorkTask>()->currentPaper.get(), &notebook.gameObject());
    EXPECT_EQ(task->GetComponent<SchoolWorkTask>()->obrikScript.get(), rig.teacher);

    EXPECT_FALSE(rig.teacher->chasingPlayer);
    EXPECT_EQ(rig.teacher->currentPaper.get(), &notebook.gameObject());
    EXPECT_EQ(rig.teacher->currentPaperPos.get(), notebook.paperPos.get());

    engine::Transform& picture = *notebook.transform().children().front();
    EXPECT_NEAR(picture.eulerAngles().x, 90.0f, 1e-3f);
    // The picture comes to lie 0.3 below the height of 4 at which the notebook was placed.
    EXPECT_NEAR(picture.position().y, 3.7f, 1e-5f);
    EXPECT_FALSE(picture.gameObject().GetComponent<Billboard>()->enabled());

    // Time is found stopped one frame after the task opens.
    rig.scene.Frame();
    EXPECT_EQ(rig.scene.ctx.time.timeScale, 0.0f);
}

TEST(Notebook, UseNeedsTheNotebookStrictlyCloserThanTheOpeningDistance) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 10.0f});
    rig.Use();
    EXPECT_EQ(rig.scene.gc->notebooks, 0);
    EXPECT_FALSE(notebook.collected);
    EXPECT_EQ(rig.Find("SchoolWork_AddAndSub"), nullptr);
}

TEST(Notebook, UseNeedsTheLookOnANotebook) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 5.0f});
    // At a distance of 5 the notebook is well in reach, so turning away is the only thing that can
    // prevent the use.
    rig.Turn(90.0f);
    rig.Use();
    EXPECT_FALSE(notebook.collected);
}

TEST(Notebook, NothingHappensWhileTimeStandsStill) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 5.0f});
    rig.scene.gc->PauseGame();
    rig.Use();
    EXPECT_FALSE(notebook.collected);
    EXPECT_EQ(rig.scene.gc->notebooks, 0);
}

TEST(Notebook, OnePressUsesEveryNotebookInReach) {
    NotebookRig rig;
    // The look rests on this one alone. The second is about 6.3 away, from 6 and 2, and is used by
    // the same press; the third, at 12, is too far.
    NotebookScript& aimed = rig.MakeNotebook("Notebook_A", {0.0f, 4.0f, 5.0f});
    NotebookScript& beside = rig.MakeNotebook("Notebook_B", {6.0f, 4.0f, 2.0f}, 2);
    NotebookScript& far = rig.MakeNotebook("Notebook_C", {12.0f, 4.0f, 0.0f}, 1);
    rig.Use();
    EXPECT_TRUE(aimed.collected);
    EXPECT_TRUE(beside.collected);
    EXPECT_FALSE(far.collected);
    EXPECT_EQ(rig.scene.gc->notebooks, 2);
    EXPECT_NE(rig.Find("SchoolWork_AddAndSub"), nullptr);
    EXPECT_NE(rig.Find("SchoolWork_MultAndDiv"), nullptr);
}

TEST(Notebook, TheSeventhNotebookOpensItsTaskButIsNotGraded) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 5.0f});
    // Six already counted makes this use the seventh. The teacher then gets no paper and goes on
    // chasing, though the task still opens.
    rig.scene.gc->notebooks = 6;
    rig.Use();
    EXPECT_EQ(rig.scene.gc->notebooks, 7);
    EXPECT_TRUE(rig.teacher->chasingPlayer);
    EXPECT_FALSE(rig.teacher->currentPaper);
    EXPECT_NE(rig.Find("SchoolWork_AddAndSub"), nullptr);
    EXPECT_TRUE(notebook.collected);
}

TEST(Notebook, ASecondUseBeforeTheFinaleCountsAndOpensNothing) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 5.0f});
    rig.Use();
    // Closes the task and lets time run again; without this the second press would fall in stopped
    // time and prove nothing.
    rig.FinishTask();
    ASSERT_EQ(rig.Find("SchoolWork_AddAndSub"), nullptr);
    // Any value other than 120 will do here: it shows that a second use restarts the countdown
    // although it counts and opens nothing.
    notebook.respawnTime = 50.0f;
    // A paper run adds one to this speed, so finding it unchanged proves that no second run was
    // ordered.
    const float speedBefore = rig.teacher->normSpeed;
    rig.Use();
    EXPECT_EQ(rig.scene.gc->notebooks, 1);
    EXPECT_EQ(rig.Find("SchoolWork_AddAndSub"), nullptr);
    EXPECT_EQ(notebook.respawnTime, 120.0f);
    EXPECT_EQ(rig.teacher->normSpeed, speedBefore);
}

TEST(Notebook, InTheFinaleEachUseIsASchoolworkThatSpeedsUpTheChase) {
    NotebookRig rig;
    NotebookScript& earlier = rig.MakeNotebook("Notebook_Earlier", {0.0f, 4.0f, 5.0f});
    rig.Use();
    rig.FinishTask();

    engine::GameObject& principal = rig.scene.ctx.world.CreateObject("Rizadorer ad uda Rizaz");
    principal.AddComponent<engine::NavMeshAgent>().speed = 17.0f;
    principal.AddComponent<PrincipalScript>();
    rig.scene.gc->principal = &principal;
    // Gives the new principal a frame before the finale use changes its speed.
    rig.scene.Frame();
    PlayerScript& stamina = *rig.playerScript;
    stamina.stamina = 40.0f;
    rig.scene.gc->finaleMode = true;
    // Read after the first paper run and right before the use, so the difference of 0.5 comes from
    // the schoolwork alone.
    const float teacherSpeed = rig.teacher->agent->speed;

    rig.Use();
    EXPECT_EQ(rig.scene.gc->schoolWorks, 1);
    EXPECT_EQ(rig.scene.gc->notebooks, 1);
    EXPECT_FALSE(earlier.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.teacher->agent->speed, teacherSpeed + 0.5f);
    EXPECT_FLOAT_EQ(principal.GetComponent<engine::NavMeshAgent>()->speed, 17.5f);
    EXPECT_EQ(stamina.stamina, 100.0f);
    EXPECT_EQ(rig.Find("SchoolWork_AddAndSub"), nullptr) << "used before: no task again";

    // A notebook first used in the finale does both jobs: it counts as a schoolwork and, not
    // having been used before, still opens its task.
    NotebookScript& fresh = rig.MakeNotebook("Notebook_Fresh", {0.0f, 4.0f, 6.0f}, 1);
    rig.Use();
    EXPECT_EQ(rig.scene.gc->schoolWorks, 2);
    EXPECT_FALSE(fresh.gameObject().activeSelf());
    EXPECT_TRUE(fresh.collected);
    EXPECT_NE(rig.Find("SchoolWork_Alge"), nullptr);
}

TEST(Notebook, AKindOutsideTheSevenOpensNothing) {
    NotebookRig rig;
    // Counted from 0, index 7 is the first one past the seven kinds.
    NotebookScript& notebook = rig.MakeNotebook("Notebook_Odd", {0.0f, 4.0f, 5.0f}, 7);
    rig.Use();
    EXPECT_FALSE(notebook.collected);
    EXPECT_EQ(rig.scene.gc->learningActiveNow(), false);
}

TEST(Notebook, InEndlessModeAUsedNotebookStandsUpAfterTwoMinutesFarAway) {
    NotebookRig rig;
    NotebookScript& notebook = rig.MakeNotebook("Notebook_AddAndSub", {0.0f, 4.0f, 5.0f});
    rig.scene.gc->mode = "endless";
    rig.Use();
    rig.FinishTask();
    rig.scene.Seconds(10.0);
    EXPECT_FLOAT_EQ(notebook.respawnTime, 120.0f) << "the player is near: no countdown";

    // Lowered by hand so that standing up can be seen as a return to height 4.
    notebook.transform().SetPosition({0.0f, 2.0f, 5.0f});
    rig.MoveTo({0.0f, 4.0f, 70.0f});
    // With the player 65 away the countdown runs: 119 s leave it just short of 120, and the next
    // 1.5 s carry it past.
    rig.scene.Seconds(119.0);
    EXPECT_FALSE(notebook.up);
    rig.scene.Seconds(1.5);
    EXPECT_TRUE(notebook.up);
    EXPECT_FLOAT_EQ(notebook.transform().position().y, 4.0f);
    EXPECT_TRUE(notebook.audioDevice->isPlaying());

    rig.MoveTo({0.0f, 4.0f, 0.0f});
    rig.Use();
    EXPECT_EQ(rig.scene.gc->notebooks, 1) << "a respawned notebook is not counted again";
    EXPECT_EQ(rig.Find("SchoolWork_AddAndSub"), nullptr);
}

}  // namespace
}  // namespace game
