#include "content/scenes/MenuScenes.h"

#include <string>

#include "content/scenes/SceneAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/menus/ExitButtonScript.h"
#include "game/menus/GameOverScript.h"
#include "game/menus/StartButton.h"
#include "game/menus/WarningScreenScript.h"
#include "game/teacher/EndlessTextScript.h"
#include "game/teacher/ScoreScript.h"

namespace game {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kButtonSize{320.0f, 64.0f};
// Chalk on the board-green button.
constexpr engine::Vec4 kChalk{0.95f, 0.95f, 0.88f, 1.0f};
// The score texts stand on a dark band so they read over any picture.
constexpr engine::Vec4 kBand{0.05f, 0.07f, 0.06f, 0.8f};

engine::Button& MenuButton(engine::Context& ctx, engine::GameObject& canvas,
                           const std::string& name, const std::string& words, engine::Vec2 at) {
    const engine::ButtonLook look{.face = SceneAssets(ctx).Sprite("ui_button_normal"),
                                  .label = {.fontSize = 30, .colour = kChalk}};
    return engine::MakeButton(ctx, canvas, name, {kCentre, at, kButtonSize}, words, look);
}

void AddModeButton(engine::Context& ctx, engine::GameObject& canvas, const std::string& name,
                   const std::string& words, engine::Vec2 at, StartButton::Mode mode) {
    engine::Button& button = MenuButton(ctx, canvas, name, words, at);
    auto& start = button.gameObject().AddComponent<StartButton>();
    start.currentMode = mode;
    button.onClick.AddListener(start, &StartButton::StartGame);
}

/// A dark band with a label across it, for a score.
engine::Text& ScoreBand(engine::Context& ctx, engine::GameObject& parent, const std::string& name,
                        const engine::UiPlace& place, const std::string& words) {
    engine::Image& band = engine::MakeImage(ctx, parent, name, place, nullptr);
    band.color = kBand;
    band.raycastTarget = false;
    return engine::MakeLabel(ctx, band.gameObject(), name + "Text", {.size = place.size}, words,
                             {.fontSize = 26, .colour = kChalk});
}

/// The best endless score, under the Endless button: the label's text gains its line at start.
void AddHighScore(engine::Context& ctx, engine::GameObject& canvas, engine::Vec2 endlessButton) {
    engine::Text& label = ScoreBand(
        ctx, canvas, "EndlessHighScore",
        {kCentre, endlessButton + engine::Vec2{0.0f, -66.0f}, {420.0f, 52.0f}}, "Endless mode");
    label.fontSize = 19;
    label.gameObject().AddComponent<EndlessTextScript>().text = &label;
}

/// The last endless game's score, shown only after an endless game.
void AddLastScore(engine::Context& ctx, engine::GameObject& canvas) {
    engine::Text& label =
        ScoreBand(ctx, canvas, "Score", {{0.5f, 0.0f}, {0.0f, 150.0f}, {420.0f, 100.0f}}, "");
    label.fontSize = 36;
    engine::GameObject& band = label.gameObject().transform().parent()->gameObject();
    band.SetActive(false);
    auto& score = canvas.AddComponent<ScoreScript>();
    score.scoreText = &band;
    score.text = &label;
}

}  // namespace

// Menus draw only their interface; the camera clears the screen behind it.
void AddBlankCamera(engine::Context& ctx) {
    engine::GameObject& camera = ctx.world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    auto& view = camera.AddComponent<engine::Camera>();
    view.clearFlags = engine::CameraClearFlags::SolidColor;
    view.cullingMask = 0;
}

void BuildWarningScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = engine::MakeCanvas(ctx, "Canvas");
    engine::MakeFullImage(ctx, canvas, "Warning", SceneAssets(ctx).Sprite("ui_warning"));
    ctx.world.CreateObject("WarningScreen").AddComponent<WarningScreenScript>();
}

void BuildMainMenuScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = engine::MakeCanvas(ctx, "Canvas");
    engine::MakeFullImage(ctx, canvas, "Title", SceneAssets(ctx).Sprite("ui_title"));
    const engine::Vec2 endless{0.0f, -250.0f};
    AddModeButton(ctx, canvas, "StoryButton", "Story", {-350.0f, -250.0f},
                  StartButton::Mode::Story);
    AddModeButton(ctx, canvas, "EndlessButton", "Endless", endless, StartButton::Mode::Endless);
    AddHighScore(ctx, canvas, endless);
    engine::Button& quit = MenuButton(ctx, canvas, "QuitButton", "Quit", {350.0f, -250.0f});
    auto& exit = quit.gameObject().AddComponent<ExitButtonScript>();
    quit.onClick.AddListener(exit, &ExitButtonScript::ExitGame);
}

void BuildGameOverScene(engine::Context& ctx) {
    const SceneAssets assets(ctx);
    AddBlankCamera(ctx);
    engine::GameObject& canvas = engine::MakeCanvas(ctx, "Canvas");
    engine::Image& image =
        engine::MakeFullImage(ctx, canvas, "GameOver", assets.Sprite("ui_gameover_1"));
    image.preserveAspect = true;
    auto& screen = image.gameObject().AddComponent<GameOverScript>();
    for (std::size_t i = 0; i < screen.images.size(); ++i) {
        screen.images[i] = assets.Sprite("ui_gameover_" + std::to_string(i + 1));
    }
    screen.rare = assets.Sprite("ui_gameover_rare");
    auto& sound = image.gameObject().AddComponent<engine::AudioSource>();
    sound.spatialBlend = 0.0f;
    sound.clip = assets.Clip("snd_rare");
    AddLastScore(ctx, canvas);
}

}  // namespace game
