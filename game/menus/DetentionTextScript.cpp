/*
 * Writes the door's remaining lock time into the label each frame, in words that depend on nothing
 * but that number.
 */
#include "game/menus/DetentionTextScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/Wiring.h"
#include "game/world/DoorScript.h"

namespace game {

void DetentionTextScript::Inspect(engine::Inspector& in) {
    in.Field("door", door);
    in.Field("text", text);
}

void DetentionTextScript::Start() {
    text = gameObject().GetComponent<engine::Text>();
}

void DetentionTextScript::Update() {
    if (!Wired(*this, text, "text") || !Wired(*this, door, "door")) return;
    text->text = Words(door->lockTime);
}

std::string DetentionTextScript::Words(float lockTime) {
    if (lockTime <= 0.0f) return "";
    // Rounding up keeps the count from showing 0 while the door is still locked: 4.2 counts as 5
    // and 0.3 as 1.
    return "You have detention! \n" + engine::NumberText(std::ceil(lockTime)) + " seconds remain!";
}

}  // namespace game
