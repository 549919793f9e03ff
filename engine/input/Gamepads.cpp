/*
 * Merges all connected pads into one. HandleEvent routes SDL events into a Pad entry keyed by
 * joystick instance id, holding raw axes and button latches. Once a frame, Latch settles the
 * buttons and computes the combined sticks and the trigger edges, so events must be fed before it.
 * Sticks and edges are then read as of that Latch, while triggerHeld looks at the current axis
 * values. Dead zones are applied in Latch, not on arrival, so the stored axes stay raw.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

// SDL's button and axis numbers are cast to these enums and index the Pad arrays directly, so the
// counts must agree. Only the counts are checked here, not the order.
static_assert(static_cast<int>(engine::GamepadButton::Count) == SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(engine::GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);

namespace engine {
namespace {

// The range is lopsided: -32768 / 32767 is slightly below -1, and the clamp brings it back.
float Normalised(std::int16_t value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// Rescales what lies beyond the dead zone to start at 0, so there is no jump at its edge. With a
// dead zone of 0.2, 0.2 gives 0, 0.6 gives 0.4 / 0.8 = 0.5 and 1 gives 1. The dead zone must be
// below 1, or the divisor reaches zero.
float DeadZoned(float magnitude, float deadZone) {
    if (magnitude <= deadZone) return 0.0f;
    return (std::min(magnitude, 1.0f) - deadZone) / (1.0f - deadZone);
}

// Works on the length, so the direction is kept. A corner reading of (1, 1) has length 1.41 and
// comes out with length 1, about (0.71, 0.71). The early return also keeps a stick at rest from
// dividing by zero.
Vec2 RadialDeadZone(Vec2 stick, float deadZone) {
    const float length = glm::length(stick);
    if (length <= deadZone) return Vec2{0.0f};
    return stick * (DeadZoned(length, deadZone) / length);
}

float AxialDeadZone(float value, float deadZone) {
    return std::copysign(DeadZoned(std::fabs(value), deadZone), value);
}

// Any axis but the left trigger lands in slot 1, so callers must pass a trigger; triggerDown
// rejects the rest first.
std::size_t TriggerSlot(GamepadAxis trigger) {
    return trigger == GamepadAxis::LeftTrigger ? 0 : 1;
}

std::size_t AxisIndex(GamepadAxis axis) {
    return static_cast<std::size_t>(axis);
}

}  // namespace

void Gamepads::Closer::operator()(SDL_GameController* controller) const {
    // Shutting the subsystem down already freed every controller it had opened.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_GameControllerClose(controller);
}

Gamepads::Gamepads(Log& log) : log_(log) {}

Gamepads::~Gamepads() = default;

void Gamepads::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        // SDL puts a device index in `which` for the two added events, but an instance id for
        // removal, axis and button events. The two are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            break;
        case SDL_JOYDEVICEADDED:
            ReportUnmapped(event.jdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            SetAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetButton(event.cbutton.which, event.cbutton.button,
                      event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void Gamepads::Open(int deviceIndex) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    std::unique_ptr<SDL_GameController, Closer> controller{SDL_GameControllerOpen(deviceIndex)};
    if (!controller) {
        log_.Warning(std::string("input: could not open gamepad ") + std::to_string(deviceIndex) +
                     ": " + SDL_GetError());
        return;
    }
    const SDL_JoystickID id =
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    // The entry may already exist without a controller, made by an axis or button event that came
    // first; it is then completed here and keeps its button state.
    Pad& pad = pads_[id];
    if (pad.controller) return;  // announced twice; the extra handle closes here
    const char* name = SDL_GameControllerName(controller.get());
    pad.name = name ? name : "unnamed gamepad";
    // SDL reports an axis only when it changes, so a stick or trigger already deflected at
    // connection has to be read once here.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        pad.axes[static_cast<std::size_t>(axis)] = Normalised(
            SDL_GameControllerGetAxis(controller.get(), static_cast<SDL_GameControllerAxis>(axis)));
    pad.controller = std::move(controller);
    log_.Info("input: gamepad connected: " + pad.name);
}

void Gamepads::Close(SDL_JoystickID instanceId) {
    const auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    log_.Info("input: gamepad disconnected: " + it->second.name);
    // Erasing the entry closes the controller and drops its axes and buttons, so nothing stays
    // held by a pad that has gone.
    pads_.erase(it);
}

void Gamepads::ReportUnmapped(int deviceIndex) {
    // SDL announces recognised controllers as joysticks too; those are left to Open.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 || SDL_IsGameController(deviceIndex)) return;
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    // SDL writes a GUID as 32 hex digits, plus the terminating zero.
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
    log_.Warning(std::string("input: joystick '") + (name ? name : "?") + "' (" + guid +
                 ") has no game-controller mapping and is ignored; give it one in "
                 "SDL_GAMECONTROLLERCONFIG");
}

void Gamepads::SetAxis(SDL_JoystickID instanceId, int axis, std::int16_t value) {
    if (axis < 0 || axis >= static_cast<int>(kGamepadAxisCount)) return;
    pads_[instanceId].axes[static_cast<std::size_t>(axis)] = Normalised(value);
}

void Gamepads::SetButton(SDL_JoystickID instanceId, int button, bool down) {
    if (button < 0 || button >= static_cast<int>(kGamepadButtonCount)) return;
    PressLatch& latch = pads_[instanceId].buttons[static_cast<std::size_t>(button)];
    if (down)
        latch.Press();
    else
        latch.Release();
}

void Gamepads::Latch() {
    leftStick_ = Vec2{0.0f};
    rightStickX_ = 0.0f;
    for (auto& [id, pad] : pads_) {
        for (PressLatch& b : pad.buttons) b.Latch();
        const Vec2 left = RadialDeadZone(
            {pad.axes[AxisIndex(GamepadAxis::LeftX)], pad.axes[AxisIndex(GamepadAxis::LeftY)]},
            deadZone_);
        // The pad with the longer deflection wins outright; nothing is summed. Lengths 0.3 and 0.8
        // give the 0.8 stick, direction included.
        if (glm::length(left) > glm::length(leftStick_)) leftStick_ = left;
        const float right = AxialDeadZone(pad.axes[AxisIndex(GamepadAxis::RightX)], deadZone_);
        if (std::fabs(right) > std::fabs(rightStickX_)) rightStickX_ = right;
    }
    // The old values must be saved before the loop overwrites them, since triggerDown compares the
    // two.
    triggersWereHeld_ = triggersHeld_;
    for (GamepadAxis trigger : {GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
        triggersHeld_[TriggerSlot(trigger)] = triggerHeld(trigger);
}

bool Gamepads::triggerDown(GamepadAxis trigger) const {
    if (trigger != GamepadAxis::LeftTrigger && trigger != GamepadAxis::RightTrigger) return false;
    const std::size_t slot = TriggerSlot(trigger);
    return triggersHeld_[slot] && !triggersWereHeld_[slot];
}

void Gamepads::SetDeadZone(float radius) {
    // std::clamp would let a NaN through, so a value that is not finite falls back to the default.
    deadZone_ = std::isfinite(radius) ? std::clamp(radius, kLeastStickDeadZone, kMostStickDeadZone)
                                      : kDeadZone;
}

PressState Gamepads::button(GamepadButton button) const {
    PressState combined;
    const auto index = static_cast<std::size_t>(button);
    if (index >= kGamepadButtonCount) return combined;
    bool anyUp = false;
    for (const auto& [id, pad] : pads_) {
        const PressState& s = pad.buttons[index].state();
        combined.held = combined.held || s.held;
        combined.down = combined.down || s.down;
        anyUp = anyUp || s.up;
    }
    // Letting go on one pad while another still holds the button is no release. A new press on a
    // second pad does count as down.
    combined.up = anyUp && !combined.held;
    return combined;
}

bool Gamepads::triggerHeld(GamepadAxis trigger) const {
    const auto index = AxisIndex(trigger);
    if (index >= kGamepadAxisCount) return false;
    return std::any_of(pads_.begin(), pads_.end(), [index](const auto& entry) {
        return entry.second.axes[index] >= kTriggerPressed;
    });
}

bool Gamepads::anyButtonHeld() const {
    return std::any_of(pads_.begin(), pads_.end(), [](const auto& entry) {
        return std::any_of(entry.second.buttons.begin(), entry.second.buttons.end(),
                           [](const PressLatch& b) { return b.state().held; });
    });
}

bool Gamepads::anyButtonDown() const {
    return std::any_of(pads_.begin(), pads_.end(), [](const auto& entry) {
        return std::any_of(entry.second.buttons.begin(), entry.second.buttons.end(),
                           [](const PressLatch& b) { return b.state().down; });
    });
}

void Gamepads::Rumble(float low, float high, float seconds) {
    // Converting an out-of-range float to an integer is undefined, so values are bounded first and
    // non-finite ones become 0. Strength 0.5 gives 32767, and 90 seconds is cut to 60000 ms.
    const auto clamped = [](float v, float most) {
        return std::isfinite(v) ? std::clamp(v, 0.0f, most) : 0.0f;
    };
    const auto strengthLow = static_cast<Uint16>(clamped(low, 1.0f) * 65535.0f);
    const auto strengthHigh = static_cast<Uint16>(clamped(high, 1.0f) * 65535.0f);
    const auto ms = static_cast<Uint32>(clamped(seconds, 60.0f) * 1000.0f);
    // Entries made by events alone have no controller to vibrate.
    for (auto& [id, pad] : pads_)
        if (pad.controller)
            SDL_GameControllerRumble(pad.controller.get(), strengthLow, strengthHigh, ms);
}

void Gamepads::CloseAll() {
    pads_.clear();
}

}  // namespace engine
