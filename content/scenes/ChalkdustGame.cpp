#include "content/scenes/ChalkdustGame.h"

#include "content/scenes/SceneRegistry.h"
#include "engine/core/Context.h"

namespace game {

engine::GameDefinition ChalkdustGame() {
    engine::GameDefinition game;
    game.name = "chalkdust";
    game.version = "0.1.0";
    game.firstScene = "Warning";
    game.registerScenes = RegisterScenes;
    return game;
}

}  // namespace game
