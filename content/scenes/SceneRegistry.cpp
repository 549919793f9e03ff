/*
 * Ties each scene name to the function that builds it. Only the functions are handed over here,
 * uncalled, and a scene loaded by name must use exactly the string registered for it.
 */
#include "content/scenes/SceneRegistry.h"

#include "content/scenes/MenuScenes.h"
#include "content/scenes/RoomScenes.h"
#include "content/scenes/SchoolScene.h"
#include "content/scenes/YouWonScene.h"
#include "engine/core/Context.h"

namespace game {

void RegisterScenes(engine::Context& ctx) {
    ctx.scenes.Register("Warning", BuildWarningScene);
    ctx.scenes.Register("MainMenu", BuildMainMenuScene);
    ctx.scenes.Register("School", BuildSchoolScene);
    ctx.scenes.Register("GameOver", BuildGameOverScene);
    ctx.scenes.Register("Secret", BuildSecretScene);
    ctx.scenes.Register("TestRoom", BuildTestRoomScene);
    ctx.scenes.Register("YouWon", BuildYouWonScene);
}

}  // namespace game
