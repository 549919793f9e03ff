#include "game/characters/MagicStudentHelper.h"

#include "engine/core/Inspector.h"

namespace game {

void MagicStudentHelper::Inspect(engine::Inspector& in) {
    in.Field("magicCooldown", magicCooldown);
}

}  // namespace game
