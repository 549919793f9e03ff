#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A float field of a component changing over a state's time, linearly between keys. The
/// field is reached by name through the component's Inspect list, so interface pieces animate
/// without the animator knowing their types.
struct AnimatorCurve {
    /// Child of the animator's object ("Panel/Label"); empty for the object itself.
    std::string path{};
    /// The component's TypeName ("Image").
    std::string component{};
    /// A float field, or one channel of a vector or colour field: "color.a", "position.y".
    std::string field{};
    /// (time [s], value) pairs in increasing time; before the first and after the last the
    /// end values hold.
    std::vector<Vec2> keys{};
};

/// One state: sprite frames shown on the target sprite renderer, curves, or both.
struct AnimatorState {
    std::string name{};
    std::vector<std::shared_ptr<Sprite>> frames{};
    /// Frames per second [Limits: > 0].
    float frameRate = 12.0f;
    /// Loops, or holds the last frame and curve values.
    bool loop = true;
    std::vector<AnimatorCurve> curves{};
    /// Multiplies the animator's speed in this state.
    float speed = 1.0f;
    /// Overrides the length [s] when above 0; otherwise frames / rate or the last curve key.
    float length = 0.0f;
};

/// A change of state. It fires from `from` (empty: from any state but `to` itself) when all
/// its conditions hold: its trigger is set (and is then used up), each bool has its value, and,
/// with `hasExitTime`, the state has played `exitTime` of its length.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::string trigger{};
    std::vector<std::pair<std::string, bool>> bools{};
    bool hasExitTime = false;
    /// Fraction of the state's length [0..n].
    float exitTime = 1.0f;
};

/// The states, transitions and parameters an Animator runs. Shared asset.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
    std::vector<std::string> triggers{};
    /// Bool parameters with their starting values.
    std::vector<std::pair<std::string, bool>> bools{};
    /// Empty: the first state.
    std::string entryState{};

    const AnimatorState* FindState(const std::string& stateName) const {
        for (const AnimatorState& s : states) {
            if (s.name == stateName) return &s;
        }
        return nullptr;
    }
};

}  // namespace engine
