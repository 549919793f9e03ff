#pragma once

namespace engine {
class Context;
}

namespace game {

// The camera of a screen that is all interface: it only clears behind it.
void AddBlankCamera(engine::Context& ctx);

// The warning picture; any key, click or touch goes on to "MainMenu".
void BuildWarningScene(engine::Context& ctx);
// The title with the Story and Endless buttons (they store "CurrentMode" and load "School")
// and Quit.
void BuildMainMenuScene(engine::Context& ctx);
// A game-over picture; after 5 s "MainMenu".
void BuildGameOverScene(engine::Context& ctx);

}  // namespace game
