/*
 * Moves its own object to a randomly picked point and, for two of the three picks, then calls the
 * ambience. The picks differ in their index range and share one routine, which stores the index
 * before it looks at the slot.
 */
#include "game/teacher/AILocationSelectorScript.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "game/world/AmbienceScript.h"

namespace game {

void AILocationSelectorScript::Inspect(engine::Inspector& in) {
    in.Field("newLocation", newLocation);
    in.Field("ambience", ambience);
    in.Field("id", id);
    in.Operation("GetNewTarget", this, &AILocationSelectorScript::GetNewTarget);
    in.Operation("GetNewTargetHallway", this, &AILocationSelectorScript::GetNewTargetHallway);
    in.Operation("QuarterExclusive", this, &AILocationSelectorScript::QuarterExclusive);
}

void AILocationSelectorScript::GetNewTarget() {
    PickBetween(0, kPointCount - 1);
    // Comes after the move, and is reached even when the slot was empty and the marker stayed put.
    TellAmbience();
}

void AILocationSelectorScript::GetNewTargetHallway() {
    PickBetween(0, kLastHallPoint);
    TellAmbience();
}

void AILocationSelectorScript::QuarterExclusive() {
    PickBetween(1, kLastHallPoint);
}

void AILocationSelectorScript::PickBetween(int first, int last) {
    const float draw = context().random.Range(static_cast<float>(first), static_cast<float>(last));
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The result stays within `first`
    // and `last`, so it is a valid index.
    id = engine::RoundHalfEvenToInt(draw);
    const engine::Ref<engine::GameObject>& point = newLocation[static_cast<std::size_t>(id)];
    if (!point) {
        // A slot the scene left empty keeps the marker where it is.
        context().log.Warning("wander points: no point at index " + std::to_string(id));
        return;
    }
    transform().SetPosition(point->transform().position());
}

void AILocationSelectorScript::TellAmbience() {
    if (ambience) ambience->PlayAudio();
}

}  // namespace game
