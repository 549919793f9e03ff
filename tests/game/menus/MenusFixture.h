#pragma once

#include <gtest/gtest.h>

#include "content/scenes/ChalkdustGame.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace game::test {

/// A headless game with the game's bindings, scripted input and the interface reading it,
/// with one canvas to build screens on. Nothing starts until Frame().
class MenusFixture : public ::testing::Test {
public:
    MenusFixture() {
        ctx.input = &input;
        ctx.ui = &ui;
        ctx.systems.push_back(&input);
        ctx.systems.push_back(&ui);
        ui.SetInputSource([this] { return input.interfaceInput(); });
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        canvas.AddComponent<engine::Canvas>();
    }

    void Frame(int count = 1, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, seconds);
    }

    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::UiSystem ui{ctx};
    engine::ScriptedDevice device{input};
    engine::GameObject& canvas = ctx.world.CreateObject("Canvas");
};

}  // namespace game::test
