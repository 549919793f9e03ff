#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double unscaledSeconds) {
    latchedScale_ = std::max(0.0f, timeScale);
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    const double scaled = std::min(unscaledSeconds * latchedScale_, double{kMaximumDeltaTime});
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    unscaledTime_ += unscaledSeconds;
    accumulator_ += scaled;
    ++frameCount_;
}

int Time::TakeFixedSteps() {
    // The tolerance keeps a frame time that is an exact multiple of the step (1/60 s three times
    // makes 0.05) from losing a step to rounding.
    constexpr double kTolerance = 1e-9;
    int steps = 0;
    while (accumulator_ + kTolerance >= kFixedDeltaTime) {
        accumulator_ -= kFixedDeltaTime;
        fixedTime_ += kFixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Time::SetInFixedStep(bool inside) {
    inFixedStep_ = inside;
}

}  // namespace engine
