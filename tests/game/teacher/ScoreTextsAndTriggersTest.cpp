/*
 * Runs the score labels, the start triggers and the endless notebook through real frames and
 * compares what the player would see. The two label tests need only a bare context, an empty prefs
 * store and a Text, and they write the stored values before the first frame because the scripts
 * read them from there. The trigger and notebook tests use NotebookRig for its player, controller
 * and input. The triggers are entered by calling OnTriggerEnter directly, while the notebook is
 * opened by simulated presses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "NotebookRig.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Text.h"
#include "game/teacher/EndlessNotebookScript.h"
#include "game/teacher/EndlessTextScript.h"
#include "game/teacher/ScoreScript.h"
#include "game/world/StartTrigger.h"

namespace game {
namespace {

/// A prefs store of its own per test, in a fresh directory.
struct Prefs {
    // The directory is named after the running test and emptied first, so values left by an
    // interrupted run cannot leak in. Tests that loop build one Prefs per round, and each round
    // starts empty. The context receives a plain pointer to the store, so no frame may run once
    // this object is gone.
    explicit Prefs(engine::Context& ctx) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) /
              (std::string("chalkdust_scores_") + info->name());
        std::filesystem::remove_all(dir);
        store = std::make_unique<engine::PrefsStore>(dir, ctx.log);
        ctx.prefs = store.get();
    }
    ~Prefs() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::unique_ptr<engine::PrefsStore> store;
};

TEST(ScoreTexts, HighScoreLineIsAppendedOnce) {
    // A stored value of -1 means that the key is never written; the label must then read 0.
    for (const auto& [stored, expected] : {std::pair{12, "Endless\nHigh Score: 12 Notebooks"},
                                           {-1, "Endless\nHigh Score: 0 Notebooks"}}) {
        engine::Context ctx;
        engine::NullServices ctxServices{ctx};
        Prefs prefs(ctx);
        if (stored >= 0) prefs.store->SetInt("HighBooks", stored);
        engine::GameObject& o = ctx.world.CreateObject("HighScore");
        auto& label = o.AddComponent<engine::Text>();
        label.text = "Endless";
        o.AddComponent<EndlessTextScript>().text = &label;
        engine::RunFrame(ctx, 1.0 / 60.0);
        // The second frame would show the line twice if the script appended it on every frame.
        engine::RunFrame(ctx, 1.0 / 60.0);
        EXPECT_EQ(label.text, expected);
    }
}

TEST(ScoreTexts, ScoreShowsOnlyAfterAnEndlessGame) {
    // The empty string stands for a store without any mode, as on a first start.
    for (const std::string mode : {"endless", "story", ""}) {
        engine::Context ctx;
        engine::NullServices ctxServices{ctx};
        Prefs prefs(ctx);
        if (!mode.empty()) prefs.store->SetString("CurrentMode", mode);
        // Written in all three rounds, so a hidden score can only be due to the mode.
        prefs.store->SetInt("CurrentBooks", 5);
        engine::GameObject& panel = ctx.world.CreateObject("Score");
        panel.SetActive(false);
        engine::GameObject& o = ctx.world.CreateObject("ScoreText");
        auto& label = o.AddComponent<engine::Text>();
        // A marker text: if it survives, the script left the label alone.
        label.text = "-";
        auto& score = o.AddComponent<ScoreScript>();
        score.scoreText = &panel;
        score.text = &label;
        engine::RunFrame(ctx, 1.0 / 60.0);
        const bool endless = mode == "endless";
        EXPECT_EQ(panel.activeSelf(), endless) << mode;
        EXPECT_EQ(label.text, endless ? "Score:\n5 Notebooks" : "-") << mode;
    }
}

TEST(StartTriggers, ThePairReleasesTheRunningTeacherOnce) {
    test::NotebookRig rig;
    engine::World& world = rig.scene.ctx.world;
    engine::GameObject& runner = *rig.Find("ObrikRunning");
    // The teacher starts out inactive, so that becoming active is the visible sign of its release.
    runner.SetActive(false);
    StartTrigger* pair[2] = {};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& o = world.CreateObject(i == 0 ? "StartTrigger_A" : "StartTrigger_B");
        // Clear of the player's capsule: only the test's own entries count.
        o.transform().SetPosition({50.0f, 0.0f, 50.0f});
        o.AddComponent<engine::BoxCollider>().isTrigger = true;
        pair[i] = &o.AddComponent<StartTrigger>();
        pair[i]->obrikRunning = &runner;
        pair[i]->audioDevice = &o.AddComponent<engine::AudioSource>();
        pair[i]->obrikStarted = test::Clip("started", 1.0f);
    }
    // Linked after the loop, because each trigger needs the other to exist already.
    pair[0]->otherOne = pair[1];
    pair[1]->otherOne = pair[0];
    engine::GameObject& stranger = world.CreateObject("Stranger");
    auto& strangerBox = stranger.AddComponent<engine::BoxCollider>();
    auto& playerBox = rig.player->AddComponent<engine::BoxCollider>();
    rig.scene.Frame();

    // The same call with two different colliders: a stranger's box must do nothing, the player's
    // must release the teacher.
    pair[1]->OnTriggerEnter(strangerBox);
    EXPECT_FALSE(runner.activeSelf());
    pair[1]->OnTriggerEnter(playerBox);
    EXPECT_TRUE(runner.activeSelf());
    // Entering one trigger marks both as started, which is what keeps the other one quiet further
    // down.
    EXPECT_TRUE(pair[0]->isStarted);
    EXPECT_TRUE(pair[1]->isStarted);
    rig.scene.Frame();
    EXPECT_TRUE(pair[1]->audioDevice->isPlaying());

    // Put back to inactive so that a second release, this time by the other trigger, would be
    // noticed.
    runner.SetActive(false);
    pair[0]->OnTriggerEnter(playerBox);
    EXPECT_FALSE(runner.activeSelf()) << "the pair fires once in total";
    EXPECT_FALSE(pair[0]->audioDevice->isPlaying());
}

TEST(EndlessNotebook, ThePointerOpensItsLearningGameEvenWhileTimeStandsStill) {
    test::NotebookRig rig;
    engine::World& world = rig.scene.ctx.world;
    engine::GameObject& game = world.CreateObject("LearningGame");
    game.SetActive(false);
    world.BeginConstruction();
    engine::GameObject& notebook = world.CreateObject("EndlessNotebook_Library");
    notebook.tag = "Notebook";
    notebook.layer = 1;
    // Exactly 7 units from the player, equal to the openingDistance set below, which makes the
    // first press a test of the strict comparison.
    notebook.transform().SetPosition({0.0f, 4.0f, 7.0f});
    auto& box = notebook.AddComponent<engine::BoxCollider>();
    box.size = {3.0f, 4.0f, 3.0f};
    box.isTrigger = true;
    auto& script = notebook.AddComponent<EndlessNotebookScript>();
    script.openingDistance = 7.0f;
    script.learningGame = &game;
    world.EndConstruction();
    rig.scene.Frame();
    // The test sets neither reference, so the script must have found both by the end of its first
    // frame.
    EXPECT_EQ(script.gc.get(), rig.scene.gc);
    EXPECT_EQ(script.player.get(), rig.player);

    rig.scene.Press("mouse 0");
    EXPECT_TRUE(notebook.activeSelf()) << "exactly the opening distance is too far";
    // Now 7 is less than 7.5 and distance no longer stands in the way. The game is then paused, so
    // the last press also proves that opening does not depend on running time.
    script.openingDistance = 7.5f;
    rig.scene.gc->PauseGame();
    rig.Use();
    EXPECT_TRUE(notebook.activeSelf()) << "Fire1 is not this notebook's button";
    rig.scene.Press("mouse 0");
    EXPECT_FALSE(notebook.activeSelf());
    EXPECT_TRUE(game.activeSelf());
    // Opening the notebook also counts it as collected.
    EXPECT_EQ(rig.scene.gc->notebooks, 1);
}

}  // namespace
}  // namespace game
