/*
 * Passes each lookup on to the asset library of the context. The library is reached through the
 * context at every call and nothing is cached here, so the context must outlive this object.
 */
#include "content/scenes/SceneAssets.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Context.h"

namespace game {

std::shared_ptr<engine::AudioClip> SceneAssets::Clip(const std::string& id) const {
    return ctx_.assets->GetClip(id);
}

std::shared_ptr<engine::Texture> SceneAssets::Texture(const std::string& id) const {
    return ctx_.assets->GetTexture(id);
}

std::shared_ptr<engine::Sprite> SceneAssets::Sprite(const std::string& id) const {
    return ctx_.assets->GetSprite(id);
}

std::shared_ptr<engine::Material> SceneAssets::Material(const std::string& id) const {
    return ctx_.assets->GetMaterial(id);
}

}  // namespace game
