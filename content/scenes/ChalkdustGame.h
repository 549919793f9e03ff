#pragma once

#include "engine/app/GameDefinition.h"

namespace game {

/// The game as the engine's application runs it: its scenes and its first scene.
engine::GameDefinition ChalkdustGame();

}  // namespace game
