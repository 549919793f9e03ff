/*
 * Registers the two hover events with the inspector under their field names.
 */
#include "game/menus/MouseoverScript.h"

#include "engine/core/Inspector.h"

namespace game {

void MouseoverScript::Inspect(engine::Inspector& in) {
    in.Field("mouseOver", mouseOver);
    in.Field("mouseLeave", mouseLeave);
}

}  // namespace game
