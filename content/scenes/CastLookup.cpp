/*
 * Asset and object lookups for scene building: a null asset library gives a null clip or sprite,
 * while a failed object search is logged and handed back as null, so callers check the result
 * before wiring it.
 */
#include "content/scenes/CastLookup.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace game {

std::shared_ptr<engine::AudioClip> CastClip(engine::Context& ctx, const std::string& id) {
    return ctx.assets != nullptr ? ctx.assets->GetClip(id) : nullptr;
}

std::shared_ptr<engine::Sprite> CastSprite(engine::Context& ctx, const std::string& id) {
    return ctx.assets != nullptr ? ctx.assets->GetSprite(id) : nullptr;
}

engine::GameObject* CastFind(engine::Context& ctx, std::string_view name, std::string_view who) {
    engine::GameObject* found = ctx.world.Find(name);
    if (found == nullptr) {
        // The views are copied into strings here because operator+ does not join a string_view.
        ctx.log.Warning(std::string(who) + ": no object \"" + std::string(name) +
                        "\" in the school; left out");
    }
    return found;
}

}  // namespace game
