#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/BindingOverrides.h"
#include "engine/input/InputTuning.h"

namespace engine {
class Input;
class Log;
class SettingsStore;
}  // namespace engine

namespace game {

/// A control the player may rebind: its binding's name in the input table (a button, or an
/// axis and its direction) and its name on the Controls screen.
struct RemappableControl {
    const char* target;
    const char* label;
};

/// The player's control settings, in the settings file beside the prefs, each with its
/// default: that of the game's rules. Bindings are stored as "Bind.<control>" = the text of
/// its sources ("key:g mouse:left pad:a"); a control with no entry keeps the game's own. A
/// stored number out of range is brought into it; one of the wrong type reads as the default.
class ControlSettings {
public:
    static constexpr const char* kBindPrefix = "Bind.";
    static constexpr const char* kRunToggle = "RunToggle";
    static constexpr const char* kLookBehindToggle = "LookBehindToggle";
    static constexpr const char* kStickSensitivity = "StickSensitivity";
    static constexpr const char* kTouchSensitivity = "TouchSensitivity";
    static constexpr const char* kInvertTurning = "InvertTurning";
    static constexpr const char* kStickDeadZone = "StickDeadZone";
    static constexpr const char* kRumbleStrength = "RumbleStrength";

    /// The stick's and the touch screen's turning, times their usual speed.
    static constexpr float kLeastSensitivity = 0.25f;
    static constexpr float kMostSensitivity = 3.0f;

    /// What the Controls screen lists, in its order. The menus' own pad directions, Submit
    /// and Cancel are left out, so the menus always answer the keys and buttons they did.
    static constexpr std::array<RemappableControl, 10> kRemappable{{
        {"Forward+", "Walk forward"},
        {"Forward-", "Walk back"},
        {"Strafe-", "Step left"},
        {"Strafe+", "Step right"},
        {"Run", "Run"},
        {"Fire1", "Use / open"},
        {"Look Behind", "Look behind"},
        {"Use Item", "Use item"},
        {"Jump", "Jump"},
        {"Pause", "Pause"},
    }};

    explicit ControlSettings(engine::SettingsStore& store) : store_(store) {}

    /// "Run" and "Look Behind" stay on from one press to the next instead of while held.
    bool runToggle() const;
    bool lookBehindToggle() const;
    /// [Limits: 0.25..3] each.
    float stickSensitivity() const;
    float touchSensitivity() const;
    bool invertTurning() const;
    /// [Limits: kLeastStickDeadZone..kMostStickDeadZone]
    float stickDeadZone() const;
    /// [Limits: 0..1]
    float rumbleStrength() const;
    engine::InputTuning tuning() const;

    /// Every stored binding, as the input's override table.
    std::vector<engine::BindingOverride> overrides() const;
    /// Stores `sources` for `target`; sources equal to `defaults`' drop the entry.
    void SetBinding(const std::string& target, const std::vector<engine::InputSource>& sources,
                    const engine::InputBindings& defaults);
    /// Drops every stored binding.
    void ResetBindings();

    /// Hands everything to `input`. With a log, each stored binding it cannot use gets a
    /// warning there, and the game's own binding stays.
    void Apply(engine::Input& input, engine::Log* log) const;

private:
    engine::SettingsStore& store_;
};

}  // namespace game
