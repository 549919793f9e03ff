#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameControllerScript;
class PlayerScript;

/// Pauses the game, with its pause menu, when the window loses the focus or the app goes to
/// the background, as long as the player's setting asks for it (on by default). Getting the
/// focus back resumes nothing: the player comes back to the pause menu and decides. A learning
/// game (time already stands still) and a caught player are left as they are.
class FocusPauseScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "FocusPauseScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    engine::Ref<GameControllerScript> gc;
    engine::Ref<PlayerScript> player;
};

}  // namespace game
