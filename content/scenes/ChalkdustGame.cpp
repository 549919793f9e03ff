#include "content/scenes/ChalkdustGame.h"

#include "engine/core/Context.h"

namespace game {

namespace {

/// Scenes still waiting for their builders load as empty rooms, so every name the game
/// loads exists from the start.
void EmptyScene(engine::Context& /*ctx*/) {}

}  // namespace

engine::GameDefinition ChalkdustGame() {
    engine::GameDefinition game;
    game.name = "chalkdust";
    game.version = "0.1.0";
    game.firstScene = "Warning";
    game.registerScenes = [](engine::Context& ctx) {
        for (const char* name :
             {"Warning", "MainMenu", "School", "GameOver", "Secret", "TestRoom"}) {
            ctx.scenes.Register(name, EmptyScene);
        }
    };
    return game;
}

}  // namespace game
