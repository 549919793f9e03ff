#include "content/scenes/MenuScenes.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/ExitButtonScript.h"
#include "game/menus/GameOverScript.h"
#include "game/menus/StartButton.h"
#include "game/menus/WarningScreenScript.h"

namespace game {

namespace {

std::shared_ptr<engine::Sprite> Picture(engine::Context& ctx, const std::string& id) {
    return ctx.assets->GetSprite(id);
}

// Menus draw only their interface; the camera clears the screen behind it.
void AddBlankCamera(engine::Context& ctx) {
    engine::GameObject& camera = ctx.world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    auto& view = camera.AddComponent<engine::Camera>();
    view.clearFlags = engine::CameraClearFlags::SolidColor;
    view.cullingMask = 0;
}

void AddModeButton(engine::Context& ctx, engine::GameObject& canvas, const std::string& name,
                   const std::string& label, engine::Vec2 at, StartButton::Mode mode) {
    engine::Button& button = MakeButton(ctx, canvas, name, label, at);
    auto& start = button.gameObject().AddComponent<StartButton>();
    start.currentMode = mode;
    button.onClick.AddListener(start, &StartButton::StartGame);
}

}  // namespace

void BuildWarningScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = MakeCanvas(ctx, "Canvas");
    MakeFullPicture(ctx, canvas, "Warning", Picture(ctx, "ui_warning"));
    ctx.world.CreateObject("WarningScreen").AddComponent<WarningScreenScript>();
}

void BuildMainMenuScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = MakeCanvas(ctx, "Canvas");
    MakeFullPicture(ctx, canvas, "Title", Picture(ctx, "ui_title"));
    AddModeButton(ctx, canvas, "StoryButton", "Story", {-350.0f, -250.0f},
                  StartButton::Mode::Story);
    AddModeButton(ctx, canvas, "EndlessButton", "Endless", {0.0f, -250.0f},
                  StartButton::Mode::Endless);
    engine::Button& quit = MakeButton(ctx, canvas, "QuitButton", "Quit", {350.0f, -250.0f});
    auto& exit = quit.gameObject().AddComponent<ExitButtonScript>();
    quit.onClick.AddListener(exit, &ExitButtonScript::ExitGame);
}

void BuildGameOverScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = MakeCanvas(ctx, "Canvas");
    engine::Image& image = MakeFullPicture(ctx, canvas, "GameOver", Picture(ctx, "ui_gameover_1"));
    image.preserveAspect = true;
    auto& screen = image.gameObject().AddComponent<GameOverScript>();
    for (std::size_t i = 0; i < screen.images.size(); ++i) {
        screen.images[i] = Picture(ctx, "ui_gameover_" + std::to_string(i + 1));
    }
    screen.rare = Picture(ctx, "ui_gameover_rare");
    auto& sound = image.gameObject().AddComponent<engine::AudioSource>();
    sound.spatialBlend = 0.0f;
    sound.clip = ctx.assets->GetClip("snd_rare");
}

}  // namespace game
