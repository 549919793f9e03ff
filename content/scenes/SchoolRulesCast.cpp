/*
 * Connects the school's rule objects to the player. Faculty volumes receive the player, and the
 * detention label receives the player's door. Both the level's objects and the player must
 * therefore exist before CastSchoolRules runs.
 */
#include <string>
#include <string_view>

#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/core/Context.h"
#include "game/menus/DetentionTextScript.h"
#include "game/player/PlayerScript.h"
#include "game/world/FacultyTriggerScript.h"

namespace game {

namespace {

// The level names each staff-only room's volume after the room.
constexpr std::string_view kFacultyPrefix = "FacultyTrigger_";
constexpr std::string_view kDetentionLabel = "DetentionLabel";

void WireFacultyTriggers(CastContext& cast) {
    int found = 0;
    for (engine::GameObject* object : cast.ctx.world.Objects()) {
        // Matching by prefix also catches the numbered volumes of a room with several floor
        // rectangles.
        if (!object->name.starts_with(kFacultyPrefix)) continue;
        ComponentOn<FacultyTriggerScript>(*object).ps = cast.player;
        ++found;
    }
    if (found == 0) cast.ctx.log.Warning("school cast: no staff-only room; nobody minds the rules");
}

void WireDetentionText(CastContext& cast) {
    engine::GameObject* label = cast.Level(kDetentionLabel);
    // A level without the label simply goes without the detention text.
    if (label == nullptr) return;
    ComponentOn<DetentionTextScript>(*label).door = cast.player->door;
}

}  // namespace

void CastSchoolRules(CastContext& cast) {
    WireFacultyTriggers(cast);
    WireDetentionText(cast);
}

}  // namespace game
