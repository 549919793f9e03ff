#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include "engine/core/Math.h"
#include "engine/input/GamepadControls.h"
#include "engine/input/InputTuning.h"
#include "engine/input/PressLatch.h"

namespace engine {

class Log;

/// Every connected game controller, opened when SDL reports it and closed when it goes, so a
/// pad plugged in mid-game works at once. Mappings come from SDL's database and the
/// SDL_GAMECONTROLLERCONFIG environment variable. Several pads act as one: the larger stick
/// deflection wins and a button is held while it is held on any pad. Only the facade's own
/// sources include this header, so SDL stays out of the rest of the engine and the game.
class Gamepads {
public:
    /// The dead zone until SetDeadZone changes it.
    static constexpr float kDeadZone = kDefaultStickDeadZone;
    /// A trigger pulled this far counts as a held button.
    static constexpr float kTriggerPressed = 0.5f;

    explicit Gamepads(Log& log);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Device added/removed, axis and button events of SDL's game-controller layer. Axis and
    /// button events of a pad never announced (synthetic events) create its state.
    void HandleEvent(const SDL_Event& event);
    void Latch();

    /// Left stick after the dead zone: x right, y down, length at most 1.
    Vec2 leftStick() const { return leftStick_; }
    /// Right stick's horizontal deflection after the dead zone, -1..1.
    float rightStickX() const { return rightStickX_; }
    PressState button(GamepadButton button) const;
    bool triggerHeld(GamepadAxis trigger) const;
    /// The trigger came past kTriggerPressed this frame, on any pad.
    bool triggerDown(GamepadAxis trigger) const;
    bool anyButtonHeld() const;
    bool anyButtonDown() const;
    int count() const { return static_cast<int>(pads_.size()); }

    /// Brought into kLeastStickDeadZone..kMostStickDeadZone; applies from the next Latch.
    void SetDeadZone(float radius);
    float deadZone() const { return deadZone_; }

    /// Vibrates every pad that can, strengths 0..1, for `seconds`.
    void Rumble(float low, float high, float seconds);
    void CloseAll();

private:
    struct Closer {
        void operator()(SDL_GameController* controller) const;
    };
    struct Pad {
        std::unique_ptr<SDL_GameController, Closer> controller;
        std::string name;
        std::array<float, kGamepadAxisCount> axes{};
        std::array<PressLatch, kGamepadButtonCount> buttons{};
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID instanceId);
    void ReportUnmapped(int deviceIndex);
    void SetAxis(SDL_JoystickID instanceId, int axis, std::int16_t value);
    void SetButton(SDL_JoystickID instanceId, int button, bool down);

    Log& log_;
    std::map<SDL_JoystickID, Pad> pads_;
    Vec2 leftStick_{0.0f};
    float rightStickX_ = 0.0f;
    float deadZone_ = kDeadZone;
    /// Left and right trigger held as of the last Latch and the one before.
    std::array<bool, 2> triggersHeld_{};
    std::array<bool, 2> triggersWereHeld_{};
};

}  // namespace engine
