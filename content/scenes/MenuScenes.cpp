/*
 * Fills the world for two screens that are all interface, the warning and the game over. Each
 * builder adds the blank camera, then a canvas, then a full-canvas picture, and ends with an
 * object carrying InputTypeManager. The scripts attached on the way do the work once the scene
 * runs; the builders only hand them their pictures, clip and label.
 */
#include "content/scenes/MenuScenes.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "content/scenes/SceneAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/menus/GameOverScript.h"
#include "game/menus/InputTypeManager.h"
#include "game/menus/WarningScreenScript.h"
#include "game/teacher/ScoreScript.h"

namespace game {

namespace {

/// The last endless game's score, shown only after an endless game.
void AddLastScore(engine::Context& ctx, engine::GameObject& canvas) {
    engine::Text& label =
        ScoreBand(ctx, canvas, "Score", {{0.5f, 0.0f}, {0.0f, 150.0f}, {420.0f, 100.0f}}, "");
    label.fontSize = 36;
    // ScoreBand returns the label, so the band is reached as the label's parent. Hiding the band
    // hides the label with it, and ScoreScript, which sits on the canvas outside the band, gets
    // both.
    engine::GameObject& band = label.gameObject().transform().parent()->gameObject();
    band.SetActive(false);
    auto& score = canvas.AddComponent<ScoreScript>();
    score.scoreText = &band;
    score.text = &label;
}

}  // namespace

void BuildWarningScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = engine::MakeCanvas(ctx, "Canvas");
    engine::MakeFullImage(ctx, canvas, "Warning", SceneAssets(ctx).Sprite("ui_warning"));
    ctx.world.CreateObject("WarningScreen").AddComponent<WarningScreenScript>();
    ctx.world.CreateObject("InputTypeManager").AddComponent<InputTypeManager>();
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
        // Asset names count from 1 and the array from 0: images[0] takes "ui_gameover_1", the same
        // picture the image starts with.
        screen.images[i] = assets.Sprite("ui_gameover_" + std::to_string(i + 1));
    }
    screen.rare = assets.Sprite("ui_gameover_rare");
    auto& sound = image.gameObject().AddComponent<engine::AudioSource>();
    sound.spatialBlend = 0.0f;
    sound.clip = assets.Clip("snd_rare");
    AddLastScore(ctx, canvas);
    ctx.world.CreateObject("InputTypeManager").AddComponent<InputTypeManager>();
}

}  // namespace game
