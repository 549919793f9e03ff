#pragma once

namespace engine {

/// Stick values inside this radius read 0; beyond it they rescale to reach 1 at the rim.
inline constexpr float kDefaultStickDeadZone = 0.2f;
/// The least and most a player may set: below the least a resting stick drifts.
inline constexpr float kLeastStickDeadZone = 0.05f;
inline constexpr float kMostStickDeadZone = 0.6f;

/// How the facade scales what the devices report, for players who want it otherwise. The
/// defaults leave every source as the bindings scale it.
struct InputTuning {
    /// Gamepad stick dead zone, kLeastStickDeadZone..kMostStickDeadZone.
    float stickDeadZone = kDefaultStickDeadZone;
    /// Times the right stick's turning sources (RightStickXPerSecond).
    float rightStickScale = 1.0f;
    /// Times the turning area's sources (TouchTurn).
    float touchTurnScale = 1.0f;
    /// Turns the horizontal look sources the other way: the pointer's, the right stick's and
    /// the turning area's x.
    bool invertHorizontalLook = false;
    /// Times every rumble the game asks for, 0..1.
    float rumbleStrength = 1.0f;
};

}  // namespace engine
