#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Holds a windowed game to the player's frame-rate cap: after each frame is shown it waits
/// out the rest of that frame's share of a second. A frame that ran late starts a fresh
/// schedule instead of rushing the next ones to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// The clock it reads and how it waits; tests give a fake one.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    /// On the steady clock, sleeping the thread.
    FramePacer();
    explicit FramePacer(Timing timing) : timing_(std::move(timing)) {}

    /// Once a frame, after it is shown; `framesPerSecond` 0 or less: no cap, no wait.
    void EndFrame(int framesPerSecond);

private:
    Timing timing_;
    /// The rate the schedule was made for; 0 while there is none.
    int rate_ = 0;
    Clock::time_point next_{};
};

}  // namespace engine
