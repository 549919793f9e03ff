#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Shows the "interact" hint while the centre of the view rests on a door, an item or a
/// notebook close enough to the player.
class MouseAppearingControllerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "MouseAppearingControllerScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    engine::Ref<engine::GameObject> MouseCursor;
    /// The player's object: distances are measured from where it stands.
    engine::Ref<engine::GameObject> playerTransform;

private:
    bool LooksAtSomethingToUse() const;
};

}  // namespace game
