#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/app/FramePacer.h"

namespace engine {
namespace {

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

/// A clock that moves only when a frame "takes" time or the pacer sleeps.
struct FakeClock {
    Clock::time_point now{};
    std::vector<milliseconds> sleeps;

    FramePacer Pacer() {
        return FramePacer({[this] { return now; },
                           [this](Clock::time_point until) {
                               sleeps.push_back(
                                   std::chrono::duration_cast<milliseconds>(until - now));
                               now = until;
                           }});
    }
};

TEST(FramePacer, WaitsOutEachFramesShareOfTheSecondWithoutCatchingUpLateFrames) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    // Frames of 4 ms at a cap of 50 (20 ms each); then a 30 ms frame, which is late.
    pacer.EndFrame(50);  // the first capped frame only starts the schedule
    for (int i = 0; i < 3; ++i) {
        clock.now += milliseconds(4);
        pacer.EndFrame(50);
    }
    clock.now += milliseconds(30);
    pacer.EndFrame(50);
    clock.now += milliseconds(4);
    pacer.EndFrame(50);
    // 16 ms each, none after the late frame, and the next counts from its end.
    EXPECT_EQ(clock.sleeps, (std::vector<milliseconds>{milliseconds(16), milliseconds(16),
                                                       milliseconds(16), milliseconds(16)}));
    EXPECT_EQ(clock.now.time_since_epoch(), milliseconds(20 * 3 + 30 + 20));
}

TEST(FramePacer, NoCapNeverWaitsAndANewCapStartsAFreshSchedule) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    for (const int cap : {0, -1, 0}) {
        clock.now += milliseconds(2);
        pacer.EndFrame(cap);
    }
    EXPECT_TRUE(clock.sleeps.empty());
    pacer.EndFrame(100);
    clock.now += milliseconds(1);
    pacer.EndFrame(100);
    // Off for a while: the old schedule must not make the next capped frame wait or rush.
    pacer.EndFrame(0);
    clock.now += milliseconds(500);
    pacer.EndFrame(100);
    clock.now += milliseconds(1);
    pacer.EndFrame(100);
    clock.now += milliseconds(1);
    pacer.EndFrame(25);
    clock.now += milliseconds(1);
    pacer.EndFrame(25);
    EXPECT_EQ(clock.sleeps,
              (std::vector<milliseconds>{milliseconds(9), milliseconds(9), milliseconds(39)}));
}

}  // namespace
}  // namespace engine
