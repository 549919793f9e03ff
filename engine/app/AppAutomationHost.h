#pragma once

#include <functional>

#include "engine/app/GameDefinition.h"
#include "engine/automation/AutomationHost.h"
#include "engine/input/ScriptedDevice.h"

namespace engine {

class Context;
class Input;

/// Scripted runs reach the game's real systems through this host: input through the scripted
/// device, clicks through the interface's element rectangles, the player through the game's
/// own player hooks.
class AppAutomationHost : public AutomationHost {
public:
    AppAutomationHost(Context& context, Input& input, const GameDefinition& game);

    /// Runs before every frame the run steps: the computer player sets that frame's input.
    void SetBeforeFrame(std::function<void()> beforeFrame) {
        beforeFrame_ = std::move(beforeFrame);
    }
    void StepFrame(Context& context, double dt) override;

    HostReply Press(std::string_view name) override;
    HostReply Hold(std::string_view name) override;
    HostReply Release(std::string_view name) override;
    HostReply Axis(std::string_view name, float value) override;
    HostReply Type(std::string_view text) override;
    HostReply Touch(float x, float y) override;
    HostReply Click(std::string_view element) override;
    HostReply Warp(Vec3 position) override;
    HostReply Face(std::string_view objectName) override;
    HostReply Turn(float degrees) override;
    HostReply Screenshot(const std::string& path) override;

private:
    GameObject* Player() const;
    HostReply SetPlayerYaw(float degrees);
    /// What the screen-centre ray meets once the player looks along `yaw` [degrees].
    std::string CentreRayMisses(const GameObject& player, const GameObject& target,
                                float yaw) const;

    Context& context_;
    ScriptedDevice device_;
    const GameDefinition& game_;
    std::function<void()> beforeFrame_;
};

}  // namespace engine
