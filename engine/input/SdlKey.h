#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include "engine/input/Key.h"

namespace engine {

/// The engine key for an SDL key code (the layout's symbol); Unknown for keys the game has no
/// name for.
Key KeyFromSdl(SDL_Keycode code);

/// The engine key at a physical position (SDL's scan code, named after a US keyboard), so the
/// key left of S is Key::A on every layout; Unknown for positions the game has no name for.
Key KeyFromScancode(SDL_Scancode code);

}  // namespace engine
