#include "content/scenes/SceneRegistry.h"

#include "engine/core/Context.h"

namespace game {

namespace {

/// Scenes still waiting for their builders load as empty rooms, so every name the game
/// loads exists from the start.
void EmptyScene(engine::Context& /*ctx*/) {}

}  // namespace

void RegisterScenes(engine::Context& ctx) {
    for (const char* name : {"Warning", "MainMenu", "School", "GameOver", "Secret", "TestRoom"}) {
        ctx.scenes.Register(name, EmptyScene);
    }
}

}  // namespace game
