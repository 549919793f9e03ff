#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameControllerScript;

/// The boots picture's slide when the boots go on: down across the screen in 2 s, hidden until
/// 15 s after the start, then back up in 2 s. It advances with the game's frame time, so it
/// stands still while the game is paused; a second pair starts a second, independent slide.
class BootsSlide {
public:
    static engine::Routine Run(GameControllerScript& gc);
};

}  // namespace game
