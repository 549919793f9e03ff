#pragma once

#include <SDL_keycode.h>

#include "engine/input/Key.h"

namespace engine {

/// The engine key for an SDL key code (the layout's symbol); Unknown for keys the game has no
/// name for.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace engine
