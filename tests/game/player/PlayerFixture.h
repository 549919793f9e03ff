#pragma once

#include <gtest/gtest.h>

#include <memory>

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

/// A player on its capsule facing +z at height 4, in a game with scripted input and no
/// physics world (the capsule moves freely). Frame 1 starts it.
class PlayerFixture : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    PlayerFixture() {
        ctx.input = &input;
        ctx.systems.push_back(&input);
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        ctx.world.BeginConstruction();
        body = &ctx.world.CreateObject("Player");
        body->transform().SetPosition({0.0f, 4.0f, 0.0f});
        capsule = &body->AddComponent<engine::CharacterController>();
        player = &body->AddComponent<PlayerScript>();
        player->cc = capsule;
        player->walkSpeed = 10.0f;
        player->runSpeed = 16.0f;
        player->maxStamina = 100.0f;
        player->staminaRate = 10.0f;
        bar = &ctx.world.CreateObject("Stamina").AddComponent<engine::Slider>();
        bar->maxValue = 100.0f;
        player->staminaBar = bar;
        door = &ctx.world.CreateObject("Door_PrincipalsOffice").AddComponent<DoorScript>();
        player->door = door;
        magic = &ctx.world.CreateObject("MagicStudent").AddComponent<MagicStudentHelper>();
        player->msh = magic;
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
