#include "game/world/EntranceScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace game {

namespace {
constexpr float kGateTravel = 10.0f;
}

void EntranceScript::Inspect(engine::Inspector& in) {
    in.Operation("Lower", this, &EntranceScript::Lower);
    in.Operation("Raise", this, &EntranceScript::Raise);
}

void EntranceScript::Lower() {
    transform().Translate({0.0f, -kGateTravel, 0.0f});
}

void EntranceScript::Raise() {
    transform().Translate({0.0f, kGateTravel, 0.0f});
}

}  // namespace game
