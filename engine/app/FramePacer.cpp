#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer()
    : timing_{[] { return Clock::now(); },
              [](Clock::time_point until) { std::this_thread::sleep_until(until); }} {}

void FramePacer::EndFrame(int framesPerSecond) {
    const Clock::time_point now = timing_.now();
    if (framesPerSecond <= 0) {
        rate_ = 0;
        return;
    }
    if (framesPerSecond != rate_) {
        // A new cap counts from this frame: nothing is known of how long it took.
        rate_ = framesPerSecond;
        next_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    next_ += period;
    if (next_ <= now) {
        next_ = now;
        return;
    }
    timing_.sleepUntil(next_);
}

}  // namespace engine
