/*
 * Fills a canvas with a single picture and puts YouWonScript on it, which decides what happens
 * from then on.
 */
#include "content/scenes/YouWonScene.h"

#include "content/scenes/MenuKit.h"
#include "content/scenes/SceneAssets.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiKit.h"
#include "game/menus/YouWonScript.h"

namespace game {

void BuildYouWonScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    engine::GameObject& canvas = engine::MakeCanvas(ctx, "Canvas");
    engine::Image& picture =
        engine::MakeFullImage(ctx, canvas, "YouWon", SceneAssets(ctx).Sprite("ui_you_won"));
    // Keeps the picture's proportions on a screen of another shape, at the cost of empty margins.
    picture.preserveAspect = true;
    picture.gameObject().AddComponent<YouWonScript>();
}

}  // namespace game
