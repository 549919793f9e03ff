/*
 * Checks when coroutines and delayed calls resume, and what ends them. A fixture loads a scene
 * with one runner, starts member routines on it and advances frames; the routines note their
 * progress in a shared event list, mostly with the frame number of the resumption. Frames last 0.1
 * s by default, so a wait of 0.25 s should end in frame 3.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/FrameLoop.h"

namespace engine::test {
namespace {

/// Runs routines handed to it and counts delayed calls.
class Runner : public Component {
public:
    std::string_view TypeName() const override { return "Runner"; }
    void Ping() { ++pings; }
    int pings = 0;
};

struct RoutineFixture : ::testing::Test {
    Context ctx;
    Runner* runner = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        LoadScene(ctx,
                  [&](Context& c) { runner = &c.world.CreateObject("R").AddComponent<Runner>(); });
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) RunFrame(ctx, dt);
    }
    // Takes two default frames: the wait of 0.2 s ends in frame 2.
    Routine Inner() {
        events.push_back("inner>");
        co_await WaitForSeconds(0.2f);
        events.push_back("inner<" + std::to_string(ctx.time.frameCount()));
    }
    Routine Outer() {
        co_await Inner();
        events.push_back("outer<" + std::to_string(ctx.time.frameCount()));
        co_await NextFrame();
        events.push_back("outer2<" + std::to_string(ctx.time.frameCount()));
    }
    // Filled in when StartCoroutine returns. The routine reads it after its first wait, by which
    // time it is set.
    RoutineId stopId = 0;
    // Stops itself and also deactivates its object, yet has to run on to its next wait. Destroying
    // its frame at the moment of the stop would pull the running code away; "never" must not
    // appear.
    Routine StopsItself() {
        co_await NextFrame();
        events.push_back("before");
        runner->StopCoroutine(stopId);
        runner->gameObject().SetActive(false);
        events.push_back("after");
        co_await NextFrame();
        events.push_back("never");
    }
    // Name is taken by value, so the coroutine frame holds its own copy and the caller's temporary
    // may vanish during the wait.
    Routine Mark(std::string name, detail::WaitAwaitable wait) {
        events.push_back(name + ">");
        co_await wait;
        events.push_back(name + "<" + std::to_string(ctx.time.frameCount()));
    }
};

TEST_F(RoutineFixture, EachWaitResumesWhenItShould) {
    runner->StartCoroutine(Mark("next", NextFrame()));
    runner->StartCoroutine(Mark("sec", WaitForSeconds(0.25f)));
    runner->StartCoroutine(Mark("real", WaitForSecondsRealtime(0.3f)));
    EXPECT_EQ(events, (std::vector<std::string>{"next>", "sec>", "real>"}))
        << "runs to its first wait at once";
    // 0.3f is slightly more than 0.3 (about 0.300000012), and the realtime wait must still end in
    // the third frame of 0.1 s. The fourth frame shows that nothing resumes twice.
    Frames(4);
    EXPECT_EQ(events,
              (std::vector<std::string>{"next>", "sec>", "real>", "next<1", "sec<3", "real<3"}));
}

TEST_F(RoutineFixture, SixtyFramesOfOneSixtiethMakeOneSecond) {
    runner->StartCoroutine(Mark("sec", WaitForSeconds(1.0f)));
    // Sixty additions of 1/60 collect rounding errors. The wait must still be open after 59 frames
    // and end at the 60th, not one frame late.
    Frames(59, 1.0 / 60.0);
    EXPECT_EQ(events.size(), 1u);
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(events.back(), "sec<60");
}

TEST_F(RoutineFixture, TimeScaleZeroHoldsScaledClocksButNotRealTime) {
    ctx.time.timeScale = 0.0f;
    // Even a wait of zero seconds stays suspended while game time stands still; it resumes in
    // frame 11, the first one with a scale of 1.
    runner->StartCoroutine(Mark("sec", WaitForSeconds(0.0f)));
    runner->StartCoroutine(Mark("real", WaitForSecondsRealtime(0.2f)));
    runner->Invoke(&Runner::Ping, 0.15f);
    Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"sec>", "real>", "real<2"}));
    EXPECT_EQ(runner->pings, 0);
    EXPECT_EQ(ctx.time.time(), 0.0);
    ctx.time.timeScale = 1.0f;
    Frames(1);
    EXPECT_EQ(events.back(), "sec<11");
    EXPECT_EQ(runner->pings, 0) << "0.15 s of game time has not passed since the call";
    // The first running frame brings game time to 0.1 s and this one to 0.2 s, which passes the
    // 0.15 s delay.
    Frames(1);
    EXPECT_EQ(runner->pings, 1);
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> log;
    auto& rec = runner->gameObject().AddComponent<Recorder>(log, "L");
    RunFrame(ctx, 0.1);  // the recorder starts
    bool once = false;
    rec.onUpdate = [&] {
        if (std::exchange(once, true)) return;
        // Log is passed as an argument, not captured, because the temporary lambda is gone before
        // the routine resumes, whereas parameters live in the coroutine's frame.
        runner->StartCoroutine([](std::vector<std::string>& l) -> Routine {
            co_await WaitForEndOfFrame();
            l.push_back("EndOfFrame");
        }(log));
    };
    log.clear();
    Frames(1, 0.005);
    EXPECT_EQ(log, (std::vector<std::string>{"L.Update", "L.LateUpdate", "EndOfFrame"}));
}

TEST_F(RoutineFixture, RoutinesEndWithDeactivationForGoodAndWithDestruction) {
    runner->StartCoroutine(Mark("a", NextFrame()));
    // Deactivation ends the routine for good: switching the object on again before the next frames
    // must not bring "a<" into the list.
    runner->gameObject().SetActive(false);
    Frames(2);
    runner->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"a>"}));
    EXPECT_NE(runner->StartCoroutine(Mark("b", WaitForSeconds(0.15f))), 0u);
    // Destruction takes effect at the end of the first frame, while the 0.15 s wait would end in
    // the second, so "b" never resumes.
    ctx.world.Destroy(runner->gameObject());
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"a>", "b>"}));
}

TEST_F(RoutineFixture, DisablingAComponentKeepsItsRoutinesAndDelayedCallsOutliveDeactivation) {
    runner->StartCoroutine(Mark("a", NextFrame()));
    runner->Invoke(&Runner::Ping, 0.15f);
    // Disabling the component is weaker than deactivating its object: the routine still resumes in
    // frame 1.
    runner->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(events.back(), "a<1");
    runner->gameObject().SetActive(false);
    Frames(1);
    // The call was due after 0.15 s and arrives in the second frame, although the object was
    // deactivated before it.
    EXPECT_EQ(runner->pings, 1);
}

// Coroutine lambdas must not capture: the closure dies before the routine ends. These
// routines are members, so their frames hold only the fixture's pointer.
TEST_F(RoutineFixture, AwaitingAnotherRoutineContinuesWhenItEnds) {
    runner->StartCoroutine(Outer());
    Frames(4);
    // Outer goes on in the same frame in which Inner ends, frame 2, with no extra frame for the
    // handover. Its own NextFrame then moves it to frame 3.
    EXPECT_EQ(events, (std::vector<std::string>{"inner>", "inner<2", "outer<2", "outer2<3"}));
}

TEST_F(RoutineFixture, StoppingARoutineFromInsideItselfIsSafe) {
    stopId = runner->StartCoroutine(StopsItself());
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
}

}  // namespace
}  // namespace engine::test
