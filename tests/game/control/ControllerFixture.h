#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/ChalkdustGame.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Texture.h"
#include "engine/services/NullServices.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/EntranceScript.h"

namespace game::test {

/// The school's controller, player, HUD, pause menu and hearing teacher as its cast builders
/// make them, with four gates and a bare principal, in a headless game with scripted input and
/// a store of its own. Nothing starts until Frame().
class ControllerFixture : public ::testing::Test {
public:
    explicit ControllerFixture(const std::string& mode = "story") {
        ctx.input = &input;
        ctx.systems.push_back(&input);
        ctx.prefs = prefs.get();
        prefs->DeleteAll();
        prefs->SetString("CurrentMode", mode);
        ctx.log.SetSink([](engine::Log::Level, std::string_view) {});

        ctx.world.BeginConstruction();
        // The level's objects the cast wires in, then the school's own cast builders.
        for (int gate = 0; gate < 4; ++gate) Gate("entrance_" + std::to_string(gate));
        ctx.world.CreateObject("Player").transform().SetPosition({0.0f, 4.0f, 0.0f});
        principal = &ctx.world.CreateObject("Rizadorer ad uda Rizaz");
        CastContext cast{ctx, map};
        CastController(cast);
        CastPlayer(cast);
        CastHud(cast);
        CastPauseMenu(cast);
        CastHearingTeacher(cast);
        gc = cast.controller;
        player = cast.player;
        teacher = gc->obrikScrpt.get();
        gc->principal = principal;
        pauseMenu = gc->pauseMenu.get();
        // Pictures a test can tell apart; every slot starts with the empty one, as in the school.
        gc->itemTextures.clear();
        for (int id = 0; id < GameControllerScript::kItemCount; ++id) {
            auto picture = std::make_shared<engine::Texture>();
            picture->name = "item" + std::to_string(id);
            gc->itemTextures.push_back(picture);
        }
        for (auto& slot : gc->itemSlot) slot->texture = gc->itemTextures[0];
        ctx.world.EndConstruction();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::RunFrame(ctx, 1.0 / 60.0);
    }

    std::string Slot(int slot) const {
        auto& texture = gc->itemSlot[static_cast<std::size_t>(slot)]->texture;
        return texture ? texture->name : "none";
    }

    float Marker() const { return gc->itemSelect->anchoredPosition.x; }

    engine::Context ctx;
    LevelMap map;
    engine::NullServices ctxServices{ctx};
    std::unique_ptr<engine::PrefsStore> prefs = std::make_unique<engine::PrefsStore>(
        std::filesystem::path(::testing::TempDir()) / "chalkdust-controller-tests", ctx.log);
    engine::Input input{ctx, ChalkdustInputBindings()};
    engine::ScriptedDevice device{input};
    GameControllerScript* gc = nullptr;
    PlayerScript* player = nullptr;
    ObrikScript* teacher = nullptr;
    engine::GameObject* principal = nullptr;
    engine::GameObject* pauseMenu = nullptr;

private:
    void Gate(const std::string& name) {
        ctx.world.CreateObject(name).transform().SetPosition({0.0f, 10.0f, 0.0f});
    }
};

}  // namespace game::test
