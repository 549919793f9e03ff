/*
 * Starts SDL's event and controller subsystems, and stops them only if they started.
 */
#include "engine/app/SdlSession.h"

#include <SDL.h>

namespace engine {

SdlSession::SdlSession() : ok_(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {}

SdlSession::~SdlSession() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

}  // namespace engine
