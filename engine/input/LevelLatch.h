#pragma once

#include "engine/input/PressState.h"

namespace engine {

/// PressState of a level that is only sampled at the poll (a trigger, the union of several
/// sources): down and up are its edges.
class LevelLatch {
public:
    void Latch(bool held) {
        state_.down = held && !state_.held;
        state_.up = !held && state_.held;
        state_.held = held;
    }
    const PressState& state() const { return state_; }

private:
    PressState state_;
};

}  // namespace engine
