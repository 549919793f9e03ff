/*
 * Shifts a gate by a fixed distance from wherever it stands, so the calls must be paired: two
 * Lower calls put it 20 units down, and one Raise brings back only 10.
 */
#include "game/world/EntranceScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/MeshRenderer.h"
#include "game/control/GameControllerScript.h"

namespace game {

namespace {
constexpr float kGateTravel = 10.0f;
}

void EntranceScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("map", map);
    in.Field("wall", wall);
    in.Operation("Lower", this, &EntranceScript::Lower);
    in.Operation("Raise", this, &EntranceScript::Raise);
}

void EntranceScript::Lower() {
    transform().Translate({0.0f, -kGateTravel, 0.0f});
    // The flag is read only at this moment, so finaleMode must be set before the call; Raise does
    // not restore the wall's earlier material.
    if (gc && gc->finaleMode && wall) wall->material = map;
}

void EntranceScript::Raise() {
    transform().Translate({0.0f, kGateTravel, 0.0f});
}

}  // namespace game
