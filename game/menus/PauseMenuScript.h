#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameControllerScript;

/// Frees the pointer while the pause menu is open: the player's own mouse lock would
/// otherwise grab it back over the menu.
class PauseMenuScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PauseMenuScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    engine::Ref<GameControllerScript> gc;

    /// The game never navigates its menus by gamepad.
    bool usingJoystick() const { return false; }
};

}  // namespace game
