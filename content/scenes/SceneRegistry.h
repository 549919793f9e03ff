#pragma once

namespace engine {
class Context;
}

namespace game {

/// Registers every scene the game loads by name: the warning screen ("Warning"), "MainMenu",
/// "School", "GameOver", "Secret" and "TestRoom".
void RegisterScenes(engine::Context& ctx);

}  // namespace game
