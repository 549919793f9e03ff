#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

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

/// A controller with its counters, slots and marker, a player, a teacher and four gates, in a
/// headless game with scripted input and a store of its own. Nothing starts until Frame().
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
        engine::GameObject& object = ctx.world.CreateObject("Game Controller");
        gc = &object.AddComponent<GameControllerScript>();
        gc->notebookCount = &Labelled("NotebookCount");
        gc->schoolWorkCount = &Labelled("SchoolWorkCount");
        gc->itemText = &Labelled("ItemName");
        for (std::size_t slot = 0; slot < gc->itemSlot.size(); ++slot) {
            gc->itemSlot[slot] = &ctx.world.CreateObject("Slot" + std::to_string(slot))
                                      .AddComponent<engine::RawImage>();
        }
        gc->itemSelect = &ctx.world.CreateObject("Marker").AddComponent<engine::RectTransform>();
        for (int id = 0; id < GameControllerScript::kItemCount; ++id) {
            auto picture = std::make_shared<engine::Texture>();
            picture->name = "item" + std::to_string(id);
            gc->itemTextures.push_back(picture);
        }
        // As the scene shows them: every slot starts with the empty picture.
        for (auto& slot : gc->itemSlot) slot->texture = gc->itemTextures[0];
        engine::GameObject& body = ctx.world.CreateObject("Player");
        body.transform().SetPosition({0.0f, 4.0f, 0.0f});
        player = &body.AddComponent<PlayerScript>();
        player->maxStamina = 100.0f;
        player->gc = gc;
        gc->player = player;
        gc->playerTransform = &body;
        teacher = &ctx.world.CreateObject("Obrik").AddComponent<ObrikScript>();
        gc->obrikScrpt = teacher;
        gc->entrance_0 = &Gate("entrance_0");
        gc->entrance_1 = &Gate("entrance_1");
        gc->entrance_2 = &Gate("entrance_2");
        gc->entrance_3 = &Gate("entrance_3");
        principal = &ctx.world.CreateObject("Rizadorer ad uda Rizaz");
        gc->principal = principal;
        pauseMenu = &ctx.world.CreateObject("PauseMenu");
        pauseMenu->SetActive(false);
        gc->pauseMenu = pauseMenu;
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
    engine::Text& Labelled(const std::string& name) {
        return ctx.world.CreateObject(name).AddComponent<engine::Text>();
    }
    EntranceScript& Gate(const std::string& name) {
        engine::GameObject& gate = ctx.world.CreateObject(name);
        gate.transform().SetPosition({0.0f, 10.0f, 0.0f});
        return gate.AddComponent<EntranceScript>();
    }
};

}  // namespace game::test
