/*
 * Start switches the target on once and does not look at it again.
 */
#include "game/menus/ShowOnStart.h"

#include "engine/core/Inspector.h"
#include "game/Switches.h"

namespace game {

void ShowOnStart::Inspect(engine::Inspector& in) {
    in.Field("target", target);
}

void ShowOnStart::Start() {
    Show(target, true);
}

}  // namespace game
