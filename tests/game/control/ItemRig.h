#pragma once

#include <cmath>
#include <memory>
#include <string>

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
#include "engine/nav/NavMeshInput.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "engine/ui/UiSystem.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"

namespace game::test {

/// The school's controller, player, HUD and hearing teacher as the cast builders make them, in
/// a headless game with physics, a flat navigation floor and silent audio. The player stands at
/// (0, 4, 0) looking along +z, so the centre ray runs down the z axis at eye height; the
/// teacher waits far away. Things to aim at are made on request.
struct ItemRig {
    static constexpr double kFrame = 1.0 / 60.0;

    ItemRig() : ctx(5) {
        ctx.input = &input;
        ctx.ui = &ui;
        ctx.physics = &physics;
        ctx.navigation = &navigation;
        ctx.audio = &audio;
        ctx.systems = {&input, &ui, &physics, &navigation, &audio};
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});
        engine::NavMeshInput floor;
        floor.AddFloorRect(-100.0f, -100.0f, 100.0f, 100.0f);
        navigation.Build(floor);

        ctx.world.BeginConstruction();
        ctx.world.CreateObject("Player").transform().SetPosition({0.0f, 4.0f, 0.0f});
        ctx.world.CreateObject("Obrik").transform().SetPosition({-80.0f, 0.0f, -80.0f});
        CastContext cast{ctx, map};
        CastController(cast);
        CastPlayer(cast);
        CastHud(cast);
        CastHearingTeacher(cast);
        gc = cast.controller;
        player = cast.player;
        teacher = gc->obrikScrpt.get();
        ctx.world.EndConstruction();
        Frame();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, kFrame);
    }
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds / kFrame))); }

    /// A 2-unit box named `name` at (0, 4, z), straight ahead of the player.
    engine::GameObject& Ahead(const std::string& name, float z, const std::string& tag = "") {
        engine::GameObject& thing = ctx.world.CreateObject(name);
        thing.tag = tag;
        thing.transform().SetPosition({0.0f, 4.0f, z});
        thing.AddComponent<engine::BoxCollider>().size = {2.0f, 2.0f, 2.0f};
        return thing;
    }

    /// Puts `id` alone into the selected slot 0, and uses it.
    void Use(int id) {
        Hold(id);
        gc->UseItem();
    }
    void Hold(int id) {
        for (int slot = 0; slot < GameControllerScript::kSlotCount; ++slot) gc->LoseItem(slot);
        gc->itemSelected = 0;
        gc->CollectItem(id);
    }
    int Held(int slot = 0) const { return gc->item[static_cast<std::size_t>(slot)]; }

    static engine::AudioSettings Silent() {
        engine::AudioSettings settings;
        settings.nullDevice = true;
        return settings;
    }

    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    LevelMap map;
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::UiSystem ui{ctx};
    engine::PhysicsWorld physics{ctx};
    engine::NavigationWorld navigation{ctx};
    engine::AudioSystem audio{ctx, Silent()};
    engine::ScriptedDevice device{input};
    GameControllerScript* gc = nullptr;
    PlayerScript* player = nullptr;
    ObrikScript* teacher = nullptr;
};

}  // namespace game::test
