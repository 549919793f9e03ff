/*
 * Passes the bot's inputs on to a scripted device and remembers what it holds there. Axes and held
 * buttons go through that memory, which filters out repeats and tells LetGo what to undo; presses,
 * typing and clicks go straight to the device. The destructor still sends releases, so the device
 * must outlive this object.
 */
#include "bot/Controls.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/ui/UiSystem.h"

namespace bot {

Controls::~Controls() {
    LetGo();
}

// `held` is the caller's memory of this axis and must be the same field on every call for it: Turn
// and LetGo share turn_ for "Mouse X".
void Controls::SetAxis(std::string_view axis, float value, float& held) {
    if (value == held) return;
    held = value;
    device_.SetAxis(axis, value);
}

void Controls::Turn(float degrees, float sensitivity) {
    // The turning axis is read without the frame time: its value times the setting is the
    // frame's turn.
    const float value = sensitivity > 0.0f ? degrees / sensitivity : 0.0f;
    // A turn of 90 degrees at a setting of 2 gives 45. A setting of zero or less gives no turn
    // rather than a division by zero.
    SetAxis("Mouse X", value, turn_);
}

void Controls::Hold(std::string_view button, bool down) {
    const auto it = held_.find(button);
    if (down == (it != held_.end())) return;
    if (down) {
        held_.emplace(button);
        device_.Hold(button);
    } else {
        held_.erase(it);
        device_.Release(button);
    }
}

void Controls::Press(std::string_view name) {
    device_.Press(name);
}

void Controls::Type(std::string_view text) {
    device_.Type(text);
}

bool Controls::Click(std::string_view element) {
    engine::GameObject* object = context_.world.Find(element);
    if (object == nullptr || !object->activeInHierarchy()) return false;
    const auto rect = context_.ui->ScreenRect(*object);
    // The screen size divides below, so an empty screen counts as a failed click.
    if (!rect || context_.screenWidth <= 0 || context_.screenHeight <= 0) return false;
    const engine::Vec2 centre = rect->center();
    // The device takes clicks in its reference size, not in screen pixels: x = 640 on a screen
    // 1280 wide becomes half the reference width.
    device_.Click({centre.x * engine::ScriptedDevice::kReferenceWidth /
                       static_cast<float>(context_.screenWidth),
                   centre.y * engine::ScriptedDevice::kReferenceHeight /
                       static_cast<float>(context_.screenHeight)});
    return true;
}

void Controls::Play(const BotStep& step) {
    switch (step.kind) {
        case BotStep::Kind::Click:
            Click(step.what);
            break;
        case BotStep::Kind::Type:
            Type(step.what);
            break;
        case BotStep::Kind::Press:
            Press(step.what);
            break;
    }
}

void Controls::LetGo() {
    Forward(0.0f);
    Strafe(0.0f);
    SetAxis("Mouse X", 0.0f, turn_);
    while (!held_.empty()) {
        // A copy, because Hold erases the set's own string before it passes the name to the
        // device. Each pass removes one button, which ends the loop.
        const std::string button = *held_.begin();
        Hold(button, false);
    }
}

}  // namespace bot
