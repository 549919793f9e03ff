#include "game/teacher/ObrikScript.h"

#include "engine/core/Inspector.h"

namespace game {

void ObrikScript::Inspect(engine::Inspector& in) {
    in.Field("obrikAnger", obrikAnger);
    in.Field("obrikWait", obrikWait);
    in.Field("obrikSpeedScale", obrikSpeedScale);
    in.Field("endless", endless);
}

}  // namespace game
