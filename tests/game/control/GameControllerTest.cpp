/*
 * Checks the game controller's rules for each mode: counters, the chase, the hunt, learning games,
 * pausing, game over and the finale's light. Tests set public fields on the controller, player or
 * teacher, then call a controller method or run frames of 1/60 s. Some effects happen inside the
 * call and others only on a later frame, so where a test places its Frame calls is part of what it
 * checks. Most tests run one frame first, so that the scripts have started before their state is
 * changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "tests/game/control/ControllerFixture.h"

namespace game::test {

using GameControllerTest = ControllerFixture;

// Runs the same rig in endless mode, where counters show no target and a game over stores scores.
class EndlessControllerTest : public ControllerFixture {
public:
    EndlessControllerTest() : ControllerFixture("endless") {}
};

class UnknownModeControllerTest : public ControllerFixture {
public:
    UnknownModeControllerTest() : ControllerFixture("") {}
};

// Writing the field does not change the text; UpdateNotebookCount does. Three of seven notebooks
// must not yet wake the principal.
TEST_F(GameControllerTest, StoryCountersCarryTheTarget) {
    Frame();
    EXPECT_EQ(gc->notebookCount->text, "0/7 SchoolWorks");
    gc->notebooks = 3;
    gc->UpdateNotebookCount();
    EXPECT_EQ(gc->notebookCount->text, "3/7 SchoolWorks");
    EXPECT_FALSE(principal->activeSelf());
}

TEST_F(EndlessControllerTest, EndlessCountersHaveNoTargetAndNoChase) {
    Frame();
    EXPECT_TRUE(teacher->endless);
    gc->notebooks = 7;
    gc->UpdateNotebookCount();
    EXPECT_EQ(gc->notebookCount->text, "7 SchoolWorks");
    gc->notebooks = 12;
    gc->UpdateNotebookCount();
    EXPECT_EQ(gc->notebookCount->text, "12 SchoolWorks");
    gc->UpdateSchoolWorkCount();
    EXPECT_EQ(gc->schoolWorkCount->text, "0 SchoolWorks Collected");
    EXPECT_FALSE(principal->activeSelf());
}

// The counter drops its target as in endless mode, yet the teacher's endless flag stays off, so
// the two must not be decided by one shared story-or-else test.
TEST_F(UnknownModeControllerTest, AnyOtherModeIsNeitherStoryNorEndless) {
    Frame();
    gc->notebooks = 7;
    gc->UpdateNotebookCount();
    EXPECT_EQ(gc->notebookCount->text, "7 SchoolWorks");
    EXPECT_FALSE(principal->activeSelf());
    EXPECT_FALSE(teacher->endless);
}

// The principal, sky, light and gate change within the UpdateNotebookCount call, while finaleMode
// follows on a later frame: it is still clear after two frames and set by the fourth. An eighth
// notebook only changes the counter and leaves the gate at 0.
TEST_F(GameControllerTest, TheSeventhNotebookStartsTheChaseOnceAndTheFlagFollows) {
    gc->sunsetBox = std::make_shared<engine::Material>();
    gc->sunsetColor = {1.0f, 0.5f, 0.25f, 1.0f};
    Frame();
    gc->notebooks = 7;
    gc->UpdateNotebookCount();
    EXPECT_TRUE(principal->activeSelf());
    EXPECT_EQ(ctx.scenes.renderSettings().skybox, gc->sunsetBox);
    EXPECT_EQ(ctx.scenes.renderSettings().ambientLight, gc->sunsetColor);
    EXPECT_EQ(gc->schoolWorkCount->text, "0/7 SchoolWorks Collected");
    EXPECT_FLOAT_EQ(gc->entrance_0->transform().position().y, 0.0f);
    EXPECT_FALSE(gc->finaleMode);
    Frame(2);  // 0.033 s
    EXPECT_FALSE(gc->finaleMode);
    Frame(2);  // 0.067 s
    EXPECT_TRUE(gc->finaleMode);
    gc->notebooks = 8;
    gc->UpdateNotebookCount();
    EXPECT_EQ(gc->notebookCount->text, "8/7 SchoolWorks");
    EXPECT_FLOAT_EQ(gc->entrance_0->transform().position().y, 0.0f);
}

TEST_F(GameControllerTest, TheChaseSpeedsUpTheRunningTeachersAgent) {
    engine::GameObject& running = ctx.world.CreateObject("ObrikRunning");
    auto& agent = running.AddComponent<engine::NavMeshAgent>();
    agent.speed = 8.0f;
    gc->obrikRunning = &running;
    Frame();
    gc->notebooks = 7;
    gc->UpdateNotebookCount();
    // The speed goes from 8 to 10 inside the call, with no frame in between.
    EXPECT_FLOAT_EQ(agent.speed, 10.0f);
}

TEST_F(GameControllerTest, ExitsSoundAndTheThirdRaisesTheMainGate) {
    Frame();
    // The gate is lowered first so that its rise shows. It stays at 0 for exits 1 and 2, stands at
    // 10 on the third, and the fourth leaves it there.
    gc->entrance_0->Lower();
    for (int exit = 1; exit <= 4; ++exit) {
        gc->ExitReached();
        const float expected = exit >= 3 ? 10.0f : 0.0f;
        EXPECT_FLOAT_EQ(gc->entrance_0->transform().position().y, expected) << "exit " << exit;
    }
    EXPECT_EQ(gc->exitsReached, 4);
}

// One call of GetAngry: the teacher's state before it, the value added, and the anger and wait
// expected after it.
struct AngerCase {
    float anger;
    float speedScale;
    float value;
    float expectedAnger;
    float expectedWait;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AngerCase. It makes a failing case readable.
void PrintTo(const AngerCase& c, std::ostream* out) {
    *out << "anger " << c.anger << " scale " << c.speedScale << " plus " << c.value;
}

// The fixture is already a test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GetAngryTest : public ControllerFixture, public ::testing::WithParamInterface<AngerCase> {};

TEST_P(GetAngryTest, StartsTheHuntAndAppliesTheTeachersStep) {
    const AngerCase& c = GetParam();
    Frame();
    teacher->obrikAnger = c.anger;
    teacher->obrikSpeedScale = c.speedScale;
    gc->GetAngry(c.value);
    EXPECT_TRUE(gc->spoopMode);
    EXPECT_FLOAT_EQ(teacher->obrikAnger, c.expectedAnger);
    EXPECT_NEAR(teacher->obrikWait, c.expectedWait, 1e-5f);
    EXPECT_FLOAT_EQ(gc->entrance_3->transform().position().y, 0.0f);
}

// The expected anger is the sum of anger and value, but at least 0.5: 3 - 5 gives -2, which
// becomes 0.5. The waits fit 3 - 3a / (a + 2 / s) for the new anger a and the scale s: a = 1 and s
// = 2 give 3 - 3 / 2 = 1.5. More anger therefore means a shorter wait.
INSTANTIATE_TEST_SUITE_P(Anger, GetAngryTest,
                         ::testing::Values(
                             // A calm teacher: anger is raised to 0.5 at least.
                             AngerCase{0.0f, 1.0f, 0.0f, 0.5f, 2.4f},
                             AngerCase{0.5f, 2.0f, 0.5f, 1.0f, 1.5f},
                             AngerCase{3.0f, 1.0f, -5.0f, 0.5f, 2.4f},
                             AngerCase{2.0f, 1.0f, 2.0f, 4.0f, 1.0f}));

// The first call lowers the gate to 0, and the second must not move it again.
TEST_F(GameControllerTest, TheHuntBeginsOnceThroughGetAngry) {
    Frame();
    gc->GetAngry(1.0f);
    gc->GetAngry(1.0f);
    EXPECT_FLOAT_EQ(gc->entrance_0->transform().position().y, 0.0f);
}

// The mouse lock changes inside the calls, but the time scale follows on the next frame, both on
// entering and on leaving. That is why the scale is still 0 right after DeactivateLearningGame and
// 1 one frame later, when the task object is gone too.
TEST_F(GameControllerTest, LearningStopsTimeBlocksPauseAndRestoresStamina) {
    Frame();
    engine::GameObject& task = ctx.world.CreateObject("Task");
    gc->ActivateLearningGame();
    EXPECT_FALSE(gc->mouseLocked);
    gc->LockMouse();
    EXPECT_FALSE(gc->mouseLocked);
    Frame();
    EXPECT_EQ(ctx.time.timeScale, 0.0f);
    gc->PauseGame();
    EXPECT_FALSE(gc->gamePausedNow());
    ASSERT_TRUE(device.Press("3"));
    Frame(2);
    // The digit key is ignored during a learning game, so slot 0 stays selected.
    EXPECT_EQ(gc->itemSelected, 0);

    player->stamina = -5.0f;
    gc->DeactivateLearningGame(&task);
    EXPECT_TRUE(gc->mouseLocked);
    EXPECT_FLOAT_EQ(player->stamina, 100.0f);
    EXPECT_EQ(ctx.time.timeScale, 0.0f);
    Frame();
    EXPECT_EQ(ctx.world.Find("Task"), nullptr);
    EXPECT_EQ(ctx.time.timeScale, 1.0f);

    // Stamina above full is left alone.
    player->stamina = 150.0f;
    gc->ActivateLearningGame();
    gc->DeactivateLearningGame(nullptr);
    EXPECT_FLOAT_EQ(player->stamina, 150.0f);
}

// The first half presses n and y in a running game, where neither may change the scene or the time
// scale. The second half pauses and resumes with the same key.
TEST_F(GameControllerTest, PauseFreezesTimeAndTheKeysAnswerOnlyWhilePaused) {
    Frame();
    ASSERT_TRUE(device.Press("n"));
    Frame(2);
    ASSERT_TRUE(device.Press("y"));
    Frame(2);
    EXPECT_EQ(ctx.scenes.activeSceneName(), "");
    EXPECT_EQ(ctx.time.timeScale, 1.0f);

    ASSERT_TRUE(device.Press("Pause"));
    Frame();
    EXPECT_TRUE(gc->gamePausedNow());
    EXPECT_TRUE(pauseMenu->activeSelf());
    EXPECT_EQ(ctx.time.timeScale, 0.0f);
    const double frozen = ctx.time.time();
    Frame(5);
    // Exact equality holds because a time scale of 0 adds nothing to the clock in any of the five
    // frames.
    EXPECT_EQ(ctx.time.time(), frozen);

    ASSERT_TRUE(device.Press("Pause"));
    Frame();
    EXPECT_FALSE(gc->gamePausedNow());
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_TRUE(gc->mouseLocked);
}

// The warning remembers its state at exactly 0: a value below turns it on, a value above turns it
// off, and 0 keeps what was there. Hence 0 shows it after -0.5 but not after 0.1.
TEST_F(GameControllerTest, TheStaminaWarningHasAGapAtZero) {
    engine::GameObject& warning = ctx.world.CreateObject("Warning");
    warning.SetActive(false);
    gc->warning = &warning;
    Frame();
    const struct {
        float stamina;
        bool shown;
    } steps[] = {{10.0f, false}, {-0.5f, true}, {0.0f, true}, {0.1f, false}, {0.0f, false}};
    for (const auto& step : steps) {
        player->stamina = step.stamina;
        ctx.time.timeScale = 0.0f;  // keeps the player from regaining meanwhile
        // Update is called directly so that only the controller runs and the player's own update
        // cannot alter the stamina just set.
        gc->Update();
        EXPECT_EQ(warning.activeSelf(), step.shown) << "stamina " << step.stamina;
    }
}

// The countdown lasts 60 frames, one real second, although the time scale is 0 meanwhile. Scaled
// time would never end it. The small tolerance takes up the rounding of 60 float subtractions, and
// story mode must leave the score keys unwritten.
TEST_F(GameControllerTest, TheGameOverCountdownRunsOnRealTime) {
    Frame();
    player->gameOver = true;
    Frame(59);
    EXPECT_EQ(ctx.time.timeScale, 0.0f);
    EXPECT_GT(gc->gameOverDelayNow(), 0.0f);
    Frame();
    EXPECT_LE(gc->gameOverDelayNow(), 1e-6f);
    EXPECT_EQ(ctx.time.timeScale, 1.0f);
    EXPECT_FALSE(prefs->HasKey("HighBooks"));
    EXPECT_FALSE(prefs->HasKey("CurrentBooks"));
}

TEST_F(EndlessControllerTest, AGameOverStoresTheScores) {
    prefs->SetInt("HighBooks", 2);
    engine::GameObject& notice = ctx.world.CreateObject("HighScore");
    notice.SetActive(false);
    gc->highScoreText = &notice;
    Frame();
    gc->notebooks = 3;
    player->gameOver = true;
    Frame();
    EXPECT_TRUE(notice.activeSelf());
    // With the frame above this makes 60, the full countdown. Three notebooks beat the stored 2,
    // so both keys end at 3.
    Frame(59);
    EXPECT_EQ(prefs->GetInt("HighBooks"), 3);
    EXPECT_EQ(prefs->GetInt("CurrentBooks"), 3);
}

TEST_F(GameControllerTest, TheFinaleFlashesUntilTheEndingTurnsTheLightsBlack) {
    const engine::Vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
    gc->colorFinale = {red, blue};
    Frame();
    gc->StartLighting();
    const auto light = [this] { return ctx.scenes.renderSettings().ambientLight; };
    // Either colour is accepted, since the test does not fix which one the palette yields first.
    EXPECT_TRUE(light() == red || light() == blue);
    EXPECT_TRUE(gc->IsInvoking());
    gc->endingActivated = true;
    Frame(20);  // the next flash comes and ends it
    EXPECT_EQ(light(), (engine::Vec4{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(gc->IsInvoking());
}

// With no colour to pick, StartLighting must leave the ambient light as it was.
TEST_F(GameControllerTest, AnEmptyFinalePaletteKeepsTheLight) {
    gc->colorFinale.clear();  // the school has a palette
    Frame();
    const engine::Vec4 before = ctx.scenes.renderSettings().ambientLight;
    gc->StartLighting();
    EXPECT_EQ(ctx.scenes.renderSettings().ambientLight, before);
}

// Three frames and both learning calls meet the empty player, yet the message may appear only
// once. The counter text and the mouse lock show that the rest of the controller's work still gets
// done.
TEST_F(GameControllerTest, AnEmptyPlayerIsReportedOnceAndTheGameGoesOn) {
    std::vector<std::string> warnings;
    ctx.log.diagnostics = true;
    ctx.log.SetSink([&warnings](engine::Log::Level level, std::string_view message) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(message);
    });
    gc->player = nullptr;
    Frame(3);
    gc->ActivateLearningGame();
    gc->DeactivateLearningGame(nullptr);
    EXPECT_TRUE(gc->mouseLocked);
    EXPECT_EQ(gc->notebookCount->text, "0/7 SchoolWorks");
    const auto reported = [&warnings](const std::string& message) {
        return std::count(warnings.begin(), warnings.end(), message);
    };
    EXPECT_EQ(reported("Game Controller: GameControllerScript.player is empty"), 1);
}

}  // namespace game::test
