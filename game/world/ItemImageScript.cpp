/*
 * Each frame copies the texture of the controller's selected slot to an image, or the empty-hand
 * picture when there is nothing to show. SetPictures hands over both fallback pictures.
 */
#include "game/world/ItemImageScript.h"

#include <utility>

#include "engine/core/Inspector.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/control/GameControllerScript.h"

namespace game {

void ItemImageScript::Inspect(engine::Inspector& in) {
    in.Field("sprite", sprite);
    in.Field("noItemSprite", noItemSprite);
    in.Field("blankSprite", blankSprite);
    in.Field("gs", gs);
}

void ItemImageScript::SetPictures(std::shared_ptr<engine::Texture> noItem,
                                  std::shared_ptr<engine::Texture> blank) {
    noItemSprite = std::move(noItem);
    blankSprite = std::move(blank);
}

void ItemImageScript::Update() {
    if (!sprite) return;
    std::shared_ptr<engine::Texture> shown = gs ? SelectedSlotPicture() : nullptr;
    // Compares pointers, so a slot counts as empty only when it holds the very texture given as
    // blankSprite, not an equal copy.
    sprite->texture = shown && shown != blankSprite ? shown : noItemSprite;
}

std::shared_ptr<engine::Texture> ItemImageScript::SelectedSlotPicture() const {
    const int selected = gs->itemSelected;
    // Keeps the index inside itemSlot; the null makes Update show the empty hand. The caller has
    // already checked gs.
    if (selected < 0 || selected >= GameControllerScript::kSlotCount) return nullptr;
    const auto& slot = gs->itemSlot[static_cast<std::size_t>(selected)];
    return slot ? slot->texture : nullptr;
}

}  // namespace game
