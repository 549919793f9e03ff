#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class SpriteRenderer;

enum class AnimatorUpdateMode {
    /// Scaled time: stands still at time scale 0.
    Normal,
    /// Real time: menus and transitions that play while the game is paused.
    UnscaledTime,
};

constexpr std::array<AnimatorUpdateMode, 2> FieldEnumValues(AnimatorUpdateMode /*unused*/) {
    return {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime};
}

/// Runs an AnimatorController: shows the current state's frames on a sprite renderer and
/// applies its curves; named triggers and bools move it between states. It advances in
/// LateUpdate, after every Update, so a trigger set in Update changes the state within the
/// frame and code that reads the state right after setting a trigger still sees the old one.
/// On an inactive object setting parameters does nothing; deactivation returns the animator to
/// its entry state with parameters at their defaults.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    /// Where frames go; unset: the first sprite renderer on this object or its children.
    Ref<SpriteRenderer> target;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    std::string_view TypeName() const override { return "Animator"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    /// False for an unknown name or on an inactive object.
    bool GetBool(const std::string& name) const;
    /// Jumps to a state at its start.
    void Play(const std::string& stateName);

    const std::string& currentStateName() const;
    /// The current state's length in real playback [s], speeds included; 0 without a state.
    float currentStateLength() const;
    /// Time spent in the current state as a fraction of its length.
    float normalizedTime() const;

    /// Advances by `seconds` (LateUpdate does this each frame).
    void Advance(float seconds);

private:
    void Reset();
    void Enter(const AnimatorState* state);
    void ApplyPose();
    bool TryTransition();
    bool Conditions(const AnimatorTransition& t) const;
    bool Knows(const std::string& name, bool trigger) const;
    float StateLength(const AnimatorState& s) const;
    SpriteRenderer* Target();

    const AnimatorState* state_ = nullptr;
    float time_ = 0.0f;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    mutable std::set<std::string> reported_;
};

}  // namespace engine
