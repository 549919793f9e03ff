#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
struct Texture;
}  // namespace engine

namespace game {

class GameControllerScript;

/// A second picture of the selected slot's item, or of an empty hand when the slot is empty.
class ItemImageScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ItemImageScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    /// The picture this fills.
    engine::Ref<engine::RawImage> sprite;

private:
    std::shared_ptr<engine::Texture> noItemSprite;
    /// What an empty slot shows: the controller's picture for item 0.
    std::shared_ptr<engine::Texture> blankSprite;

public:
    engine::Ref<GameControllerScript> gs;

    /// The scene's two pictures: the empty hand, and the empty slot's.
    void SetPictures(std::shared_ptr<engine::Texture> noItem,
                     std::shared_ptr<engine::Texture> blank);

private:
    std::shared_ptr<engine::Texture> SelectedSlotPicture() const;
};

}  // namespace game
