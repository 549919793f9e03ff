#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks. Advanced only by the frame loop.
class Time {
public:
    /// Fixed physics step [s].
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Longest scaled frame time [s]; a slower frame runs fewer fixed steps instead.
    static constexpr float kMaximumDeltaTime = 0.3333f;

    /// Written by the game at any time and read back at once; the frame in progress keeps the
    /// scale it latched at its start.
    float timeScale = 1.0f;

    /// Scaled frame time [s]; 0.02 inside FixedUpdate.
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    /// Scaled time at the start of this frame [s].
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    /// Frames begun so far; the first frame is 1.
    std::int64_t frameCount() const { return frameCount_; }
    /// The scale this frame latched at its start.
    float frameTimeScale() const { return latchedScale_; }
    bool inFixedStep() const { return inFixedStep_; }

    /// Latches the scale and advances the clocks by one frame of `unscaledSeconds`.
    void BeginFrame(double unscaledSeconds);
    /// Fixed steps this frame owes, consuming them from the accumulator.
    int TakeFixedSteps();
    void SetInFixedStep(bool inside);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float latchedScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
