#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameControllerScript;

/// An item lying in the school. Pressing "Fire1" while the game runs picks up the pickup the
/// player looks at, whatever its distance, as long as the player stands closer than 10 to this
/// pickup: with several pickups that near, each one gives a copy of the item aimed at. The
/// picked-up pickup hides after every pickup has looked, so all of them see it in that frame.
class PickupScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PickupScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;
    void LateUpdate() override;

    engine::Ref<GameControllerScript> gc;
    /// The player.
    engine::Ref<engine::GameObject> player;

private:
    void PickUp();

    /// Picked up this frame, hidden once every pickup has looked.
    engine::Ref<engine::GameObject> taken;
};

}  // namespace game
