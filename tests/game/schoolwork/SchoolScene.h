#pragma once

#include <cmath>
#include <string>

#include "content/scenes/ChalkdustGame.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "engine/ui/UiSystem.h"
#include "game/control/GameControllerScript.h"

namespace game::test {

/// A headless game with the services the notebooks and tasks use (input, interface, physics,
/// silent audio) and a game controller on "Game Controller", at 60 frames a second.
struct SchoolScene {
    static constexpr double kFrame = 1.0 / 60.0;

    explicit SchoolScene(std::uint64_t seed = 7) : ctx(seed) {
        ctx.input = &input;
        ctx.ui = &ui;
        ctx.physics = &physics;
        ctx.audio = &audio;
        ctx.systems = {&input, &ui, &physics, &audio};
        ui.SetInputSource([this] { return input.interfaceInput(); });
        gc = &ctx.world.CreateObject("Game Controller").AddComponent<GameControllerScript>();
        Frame();
        gc->mode = "story";
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, kFrame);
    }
    /// Frames for `seconds` of unscaled time.
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }
    void Press(const std::string& name) {
        device.Press(name);
        Frame();
    }
    void Type(const std::string& text) {
        device.Type(text);
        Frame();
    }

    static engine::AudioSettings Silent() {
        engine::AudioSettings settings;
        settings.nullDevice = true;
        return settings;
    }

    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::UiSystem ui{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::AudioSystem audio{ctx, Silent()};
    engine::ScriptedDevice device{input};
    GameControllerScript* gc = nullptr;
};

}  // namespace game::test
