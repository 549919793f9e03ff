#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/ChalkdustGame.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Slider.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/player/PlayerScript.h"
#include "game/world/DoorScript.h"

namespace game::test {

/// The school's player on its capsule, as its cast builder makes it, facing +z at height 4 with
/// its camera, in a game with scripted input and no physics world (the capsule moves freely).
/// Frame 1 starts it.
class PlayerFixture : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    PlayerFixture() {
        ctx.input = &input;
        ctx.systems.push_back(&input);
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        ctx.world.BeginConstruction();
        ctx.world.CreateObject("Player").transform().SetPosition({0.0f, 4.0f, 0.0f});
        door = &ctx.world.CreateObject("Door_PrincipalsOffice_Trigger").AddComponent<DoorScript>();
        // The school's own player and camera, without a controller.
        CastContext cast{ctx, map};
        CastPlayer(cast);
        player = cast.player;
        body = &player->gameObject();
        capsule = player->cc.get();
        bar = &ctx.world.CreateObject("Stamina").AddComponent<engine::Slider>();
        bar->maxValue = 100.0f;
        player->staminaBar = bar;
        magic = &ctx.world.CreateObject("MagicStudent").AddComponent<MagicStudentHelper>();
        player->msh = magic;
        // Only the throw cool-down that detention sets is read here; the student stays still.
        magic->SetEnabled(false);
        ctx.world.EndConstruction();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, kDt);
    }

    /// Something the player touches, by name.
    engine::Collider& Toucher(const std::string& name) {
        engine::GameObject& object = ctx.world.CreateObject(name);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        return box;
    }

    engine::Context ctx;
    LevelMap map;
    engine::NullServices ctxServices{ctx};
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::ScriptedDevice device{input};
    engine::GameObject* body = nullptr;
    engine::CharacterController* capsule = nullptr;
    PlayerScript* player = nullptr;
    engine::Slider* bar = nullptr;
    DoorScript* door = nullptr;
    MagicStudentHelper* magic = nullptr;
};

}  // namespace game::test
