#pragma once

#include "engine/app/GameDefinition.h"

namespace game {

/// The game as the engine's application runs it: its scenes, controls and first scene.
engine::GameDefinition ChalkdustGame();

/// The named axes and buttons the game reads and their default keys, mouse and pad
/// (docs/input.md has the table).
engine::InputBindings ChalkdustInputBindings();

/// The movement stick (bottom left), the turning area (right half) and the buttons for Fire1,
/// Run, Look Behind (bottom right) and Pause (top right), on a 1280x720 reference.
engine::TouchLayout ChalkdustTouchLayout();

}  // namespace game
