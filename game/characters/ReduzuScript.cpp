#include "game/characters/ReduzuScript.h"

#include "engine/core/Inspector.h"

namespace game {

void ReduzuScript::Inspect(engine::Inspector& in) {
    in.Field("audioDevice", audioDevice);
    in.Field("aud_Tie", aud_Tie);
}

}  // namespace game
