#pragma once

#include <set>
#include <string>
#include <string_view>

#include "bot/BotStep.h"

namespace engine {
class Context;
class ScriptedDevice;
}  // namespace engine

namespace bot {

/// The named inputs, as the bot holds them: it changes an axis or a button only when its value
/// changes, and lets go of everything when it goes.
class Controls {
public:
    Controls(engine::Context& context, engine::ScriptedDevice& device)
        : context_(context), device_(device) {}
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    void Forward(float value) { SetAxis("Forward", value, forward_); }
    void Strafe(float value) { SetAxis("Strafe", value, strafe_); }
    /// Turns the body by `degrees` in the next frame, at the player's turning speed setting.
    void Turn(float degrees, float sensitivity);
    void Hold(std::string_view button, bool down);
    void Press(std::string_view name);
    void Type(std::string_view text);
    /// A click at the centre of the named interface element; false when it is not on screen.
    bool Click(std::string_view element);
    void Play(const BotStep& step);
    /// Stands still and lets go of everything.
    void LetGo();

private:
    void SetAxis(std::string_view axis, float value, float& held);

    engine::Context& context_;
    engine::ScriptedDevice& device_;
    float forward_ = 0.0f;
    float strafe_ = 0.0f;
    float turn_ = 0.0f;
    std::set<std::string, std::less<>> held_;
};

}  // namespace bot
