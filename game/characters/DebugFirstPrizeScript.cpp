#include "game/characters/DebugFirstPrizeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "game/Wiring.h"
#include "game/player/PlayerEffects.h"

namespace game {

void DebugFirstPrizeScript::Inspect(engine::Inspector& in) {
    in.Field("first", first);
}

void DebugFirstPrizeScript::Update() {
    if (!Wired(*this, first, "first")) return;
    const engine::Transform& toy = first->transform();
    // The very point the hugged player is pulled to, at the toy's own height.
    transform().SetPosition(
        PlayerEffects::HugTarget(toy.position(), toy.forward(), toy.position().y));
}

}  // namespace game
