/*
 * Finds or makes the scene objects that the cast builders dress. Level only looks one up,
 * LevelOrNew creates what is not there, and Character builds on LevelOrNew to add the layer and
 * tag.
 */
#include "content/scenes/CastContext.h"

#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastParts.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* CastContext::Level(std::string_view name) const {
    return FindInLevel(ctx, name, "school cast", "its references stay empty");
}

engine::GameObject& CastContext::LevelOrNew(std::string_view name) const {
    // An object already in the world is returned as it stands; the map's position and yaw are
    // applied only to a new one.
    if (engine::GameObject* found = ctx.world.Find(name)) return *found;
    engine::GameObject& made = ctx.world.CreateObject(std::string(name));
    if (const PlacedObject* placed = map.FindObject(name)) {
        made.transform().SetPosition(placed->position);
        made.transform().SetEulerAngles({0.0f, placed->yaw, 0.0f});
    }
    return made;
}

engine::GameObject& CastContext::Character(std::string_view name) const {
    engine::GameObject& object = LevelOrNew(name);
    // Set on found objects too, so whatever layer they had is replaced.
    object.layer = tuning::layers::characters;
    // Characters hold classroom doors open; the shy crafters never come through one.
    if (name != characterNames::crafters) object.tag = "NPC";
    return object;
}

}  // namespace game
