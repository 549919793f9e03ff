/*
 * Pins the order in which a frame runs its callbacks and when changes made in the middle of a
 * frame take effect. The tests build a small scene, let recorders append their callbacks to a
 * shared log, run frames and compare the log as a whole. The sequence that emerges is fixed steps,
 * Update, LateUpdate, the Start of newly woken components, and then destruction; scene loads also
 * wait for the end of the frame. Many tests use frames shorter than the 0.02 s step, so that no
 * FixedUpdate entries mix into the expected lists.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

TEST(FrameLoop, BuilderWiresBeforeAwakeAndSceneStartsBeforeFirstStep) {
    Context ctx;
    Calls log;
    bool wiredBeforeAwake = false;
    // Notes during Awake whether its target was already set. The builder assigns the target after
    // AddComponent returns, so this holds only if waking is put off until the builder has
    // finished.
    struct Wired : Component {
        std::string_view TypeName() const override { return "Wired"; }
        void Awake() override { sawTarget = target != nullptr; }
        GameObject* target = nullptr;
        bool sawTarget = false;
    };
    Wired* wired = nullptr;
    LoadScene(ctx, [&](Context& c) {
        GameObject& a = c.world.CreateObject("A");
        a.AddComponent<Recorder>(log, "A");
        GameObject& b = c.world.CreateObject("B");
        b.AddComponent<Recorder>(log, "B");
        wired = &a.AddComponent<Wired>();
        EXPECT_TRUE(log.empty()) << "no callback may run while the builder wires fields";
        wired->target = &b;
    });
    wiredBeforeAwake = wired->sawTarget;
    EXPECT_TRUE(wiredBeforeAwake);
    // Awake and OnEnable run as a pair for one object before the next object wakes, while Start
    // waits until all are awake. A Start may therefore rely on other objects' Awake.
    EXPECT_EQ(log, (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"}));

    log.clear();
    RunFrame(ctx, 0.05);  // 2.5 steps of 0.02: two fixed steps this frame
    EXPECT_EQ(log, (Calls{"A.FixedUpdate", "B.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate",
                          "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

// Steps follow from the sum of scaled frame times divided by 0.02. Sixty frames of 1/60 s make 1 s
// and 50 steps; ten frames of 0.02 s at half scale make 0.1 s and 5 steps; a single 1 s frame is
// cut to 0.3333 s, which holds 16 whole steps.
TEST(FrameLoop, FixedStepsFollowScaledTimeAndTheCatchUpCap) {
    struct Case {
        double frame;
        float scale;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, 3, 2},  // 0.05 s: the third frame's rounding must not lose a step
        {1.0 / 60.0, 1.0f, 60, 50}, {0.02, 0.5f, 10, 5},
        {0.02, 0.0f, 10, 0},  // time stands still: no physics at all
        {1.0, 1.0f, 1, 16},   // capped at 0.3333 s of scaled time
    };
    for (const Case& c : cases) {
        // A new context for each case, so that no leftover part of a step carries over from the
        // case before.
        Context ctx;
        Calls log;
        LoadScene(
            ctx, [&](Context& cx) { cx.world.CreateObject("A").AddComponent<Recorder>(log, "A"); });
        // Must be set before the first frame, since a frame keeps the scale it began with.
        ctx.time.timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) RunFrame(ctx, c.frame);
        EXPECT_EQ(std::count(log.begin(), log.end(), "A.FixedUpdate"), c.expectedSteps)
            << "frame " << c.frame << " scale " << c.scale << " x" << c.frames;
    }
}

TEST(FrameLoop, TimeScaleWrittenInUpdateReadsBackButTheFrameKeepsItsOwn) {
    Context ctx;
    Calls log;
    Recorder* r = nullptr;
    LoadScene(ctx,
              [&](Context& c) { r = &c.world.CreateObject("A").AddComponent<Recorder>(log, "A"); });
    // Starting at -1, a value neither check accepts, makes the test fail if the hook never runs.
    float readBack = -1.0f;
    float frameTime = -1.0f;
    r->onUpdate = [&] {
        ctx.time.timeScale = 0.0f;
        readBack = ctx.time.timeScale;
        frameTime = ctx.time.deltaTime();
    };
    RunFrame(ctx, 0.1);
    EXPECT_EQ(readBack, 0.0f);
    EXPECT_FLOAT_EQ(frameTime, 0.1f);
    // Without its hook the recorder no longer overwrites the scale, and the second frame shows the
    // stored 0 at work: delta 0, game time still 0.1, unscaled time 0.2.
    r->onUpdate = nullptr;
    RunFrame(ctx, 0.1);
    EXPECT_EQ(ctx.time.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(ctx.time.unscaledTime()), 0.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(ctx.time.time()), 0.1f);
}

TEST(FrameLoop, ObjectCreatedInUpdateStartsThisFrameAndUpdatesNextFrame) {
    Context ctx;
    Calls log;
    Recorder* spawner = nullptr;
    LoadScene(ctx, [&](Context& c) {
        spawner = &c.world.CreateObject("S").AddComponent<Recorder>(log, "S");
    });
    bool spawned = false;
    spawner->onUpdate = [&] {
        // The hook runs again in the second frame; the exchange lets it spawn once, or a second N
        // would appear in the log.
        if (std::exchange(spawned, true)) return;
        // Instantiate wakes the new object before it returns, which puts N.Awake and N.OnEnable
        // directly after S.Update. Start comes after LateUpdate, so N gets neither Update nor
        // LateUpdate in its first frame.
        ctx.world.Instantiate([&](Context& c) -> GameObject& {
            GameObject& o = c.world.CreateObject("New");
            o.AddComponent<Recorder>(log, "N");
            return o;
        });
    };
    log.clear();
    RunFrame(ctx, 0.005);
    EXPECT_EQ(log, (Calls{"S.Update", "N.Awake", "N.OnEnable", "S.LateUpdate", "N.Start"}));
    log.clear();
    RunFrame(ctx, 0.005);
    EXPECT_EQ(log, (Calls{"S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"}));
}

TEST(FrameLoop, ActivationMidFrameWakesOnceAndStartsBeforeNextUpdate) {
    Context ctx;
    Calls log;
    GameObject* hidden = nullptr;
    Recorder* trigger = nullptr;
    LoadScene(ctx, [&](Context& c) {
        trigger = &c.world.CreateObject("T").AddComponent<Recorder>(log, "T");
        hidden = &c.world.CreateObject("H");
        hidden->AddComponent<Recorder>(log, "H");
        // Deactivated while the scene is still being built, before the waking pass, so its Awake
        // is postponed until the first activation.
        hidden->SetActive(false);
    });
    EXPECT_EQ(std::count(log.begin(), log.end(), "H.Awake"), 0) << "inactive objects do not wake";
    trigger->onUpdate = [&] { hidden->SetActive(true); };
    log.clear();
    RunFrame(ctx, 0.005);
    // H is active by the time LateUpdate runs but has not started yet, so it is left out of that
    // pass and gets its Start at the end of the frame.
    EXPECT_EQ(log, (Calls{"T.Update", "H.Awake", "H.OnEnable", "T.LateUpdate", "H.Start"}));
    // Toggles once a frame: the first frame switches H off and the second on again. Neither Awake
    // nor Start may repeat, because both belong to the first activation.
    trigger->onUpdate = [&] { hidden->SetActive(!hidden->activeSelf()); };
    log.clear();
    RunFrame(ctx, 0.005);
    RunFrame(ctx, 0.005);
    // Enabled during T's Update, H comes later in the order and updates this same frame.
    EXPECT_EQ(log, (Calls{"T.Update", "H.OnDisable", "T.LateUpdate", "T.Update", "H.OnEnable",
                          "H.Update", "T.LateUpdate", "H.LateUpdate"}));
}

TEST(FrameLoop, DestroyTakesEffectAtTheEndOfTheFrame) {
    Context ctx;
    Calls log;
    GameObject* parent = nullptr;
    Recorder* killer = nullptr;
    LoadScene(ctx, [&](Context& c) {
        killer = &c.world.CreateObject("K").AddComponent<Recorder>(log, "K");
        parent = &c.world.CreateObject("P");
        parent->AddComponent<Recorder>(log, "P");
        GameObject& child = c.world.CreateObject("C");
        child.AddComponent<Recorder>(log, "C");
        child.transform().SetParent(&parent->transform());
    });
    // Refs to the object and to its child's component show that destroying the parent also clears
    // references further down the hierarchy.
    Ref<GameObject> ref(parent);
    Ref<Recorder> childRecorder(ctx.world.Find("C")->GetComponent<Recorder>());
    killer->onUpdate = [&] {
        ctx.world.Destroy(*parent);
        EXPECT_TRUE(ref) << "a destroyed object stays usable until the frame ends";
    };
    log.clear();
    RunFrame(ctx, 0.01);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(ctx.world.Find("C"), nullptr);
    // Both doomed objects still get their Update and LateUpdate in this frame. Afterwards
    // OnDisable runs for the whole subtree before any OnDestroy, parent first each time.
    EXPECT_EQ(log,
              (Calls{"K.Update", "P.Update", "C.Update", "K.LateUpdate", "P.LateUpdate",
                     "C.LateUpdate", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
}

// The inactive Twin is created first, so a search that returned the first match would find the
// wrong one; the tag on the second identifies the active object. Alone shows that an inactive
// object is returned when no active one has the name.
TEST(FrameLoop, FindSeesInactiveObjectsAndPrefersActiveOnes) {
    Context ctx;
    LoadScene(ctx, [&](Context& c) {
        c.world.CreateObject("Twin").SetActive(false);
        c.world.CreateObject("Twin").tag = "Second";
        c.world.CreateObject("Alone").SetActive(false);
    });
    ASSERT_NE(ctx.world.Find("Twin"), nullptr);
    EXPECT_EQ(ctx.world.Find("Twin")->tag, "Second");
    ASSERT_NE(ctx.world.Find("Alone"), nullptr);
    EXPECT_EQ(ctx.world.Find("Missing"), nullptr);
}

TEST(FrameLoop, SceneLoadReplacesObjectsButKeepsThoseKeptAcrossLoads) {
    Context ctx;
    Calls log;
    ctx.scenes.Register("One", [&](Context& c) {
        c.world.CreateObject("Tracker").AddComponent<Recorder>(log, "T");
        // Marks the object to survive the next load; Thing is left unmarked and has to disappear
        // with its scene.
        c.world.KeepAcrossLoads(*c.world.Find("Tracker"));
        c.world.CreateObject("Thing");
        c.scenes.renderSettings().ambientLight = Vec4{0.1f};
    });
    ctx.scenes.Register("Two", [&](Context& c) { c.world.CreateObject("Other"); });
    ctx.scenes.LoadNow("One");
    // This only queues the load. The old scene stays complete until RunFrame reaches its end,
    // unlike LoadNow above, which loads before returning.
    ctx.scenes.LoadScene("Two");
    EXPECT_NE(ctx.world.Find("Thing"), nullptr) << "a load waits for the end of the frame";
    RunFrame(ctx, 0.01);
    EXPECT_EQ(ctx.scenes.activeSceneName(), "Two");
    EXPECT_EQ(ctx.world.Find("Thing"), nullptr);
    EXPECT_NE(ctx.world.Find("Tracker"), nullptr);
    EXPECT_NE(ctx.world.Find("Other"), nullptr);
    // Scene Two never sets the ambient light, so reading 1.0 instead of the 0.1 from scene One
    // means the load restored the default.
    EXPECT_EQ(ctx.scenes.renderSettings().ambientLight, Vec4{1.0f})
        << "render settings belong to the scene";

    auto op = ctx.scenes.LoadSceneAsync("One");
    int frames = 0;
    // The limit of 10 stops the loop if the load never completes; the test then fails on the frame
    // count instead of hanging.
    while (!op->isDone && frames < 10) {
        RunFrame(ctx, 0.01);
        ++frames;
    }
    EXPECT_EQ(frames, SceneManager::kAsyncLoadFrames);
    EXPECT_EQ(ctx.scenes.activeSceneName(), "One");

    // An empty sink keeps the expected error out of the test output. The error count still rises,
    // which the last check relies on.
    ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
    // An unregistered name must leave the current scene active and log a single error.
    ctx.scenes.LoadScene("Nowhere");
    RunFrame(ctx, 0.01);
    EXPECT_EQ(ctx.scenes.activeSceneName(), "One");
    EXPECT_EQ(ctx.log.errorCount(), 1);
}

}  // namespace
}  // namespace engine::test
