#include "game/characters/FirstPrizeScript.h"

#include "engine/core/Inspector.h"

namespace game {

void FirstPrizeScript::Inspect(engine::Inspector& in) {
    in.Field("crazyTime", crazyTime);
}

}  // namespace game
