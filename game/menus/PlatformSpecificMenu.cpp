/*
 * Start switches pC on and leaves mobile in whatever state the scene gave it.
 */
#include "game/menus/PlatformSpecificMenu.h"

#include "engine/core/Inspector.h"
#include "game/Switches.h"

namespace game {

void PlatformSpecificMenu::Inspect(engine::Inspector& in) {
    in.Field("pC", pC);
    in.Field("mobile", mobile);
}

void PlatformSpecificMenu::Start() {
    Show(pC, true);
}

}  // namespace game
