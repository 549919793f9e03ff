#include "game/characters/PlaytimeScript.h"

#include "engine/core/Inspector.h"

namespace game {

void PlaytimeScript::Inspect(engine::Inspector& in) {
    in.Field("playCool", playCool);
}

}  // namespace game
