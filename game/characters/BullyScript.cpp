#include "game/characters/BullyScript.h"

#include "engine/core/Inspector.h"

namespace game {

void BullyScript::Inspect(engine::Inspector& in) {
    in.Field("guilt", guilt);
}

}  // namespace game
