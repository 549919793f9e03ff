#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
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
/// silent audio) and the school's game controller as its cast builder makes it, at 60 frames a
/// second. `more` adds further parts of the cast, placed by `level`, before the first frame; the
/// game then plays in story mode.
struct SchoolScene {
    static constexpr double kFrame = 1.0 / 60.0;
    using CastSteps = std::function<void(CastContext&)>;

    explicit SchoolScene(LevelMap level = {}, const CastSteps& more = {}) : map(std::move(level)) {
        ctx.input = &input;
        ctx.ui = &ui;
        ctx.physics = &physics;
        ctx.audio = &audio;
        ctx.systems = {&input, &ui, &physics, &audio};
        ui.SetInputSource([this] { return input.interfaceInput(); });
        // The cast logs every school object a small scene lacks.
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        ctx.world.BeginConstruction();
        CastContext cast{ctx, map};
        CastController(cast);
        if (more) more(cast);
        gc = cast.controller;
        ctx.world.EndConstruction();
        Frame();
        // Without a store the controller starts in no mode at all.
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

    engine::Context ctx{7};
    engine::NullServices ctxServices{ctx};
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::UiSystem ui{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::AudioSystem audio{ctx, Silent()};
    engine::ScriptedDevice device{input};
    LevelMap map;
    GameControllerScript* gc = nullptr;
};

}  // namespace game::test
