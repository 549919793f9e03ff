#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

namespace game {

class CameraScript;
class PlayerScript;
class PlaytimeScript;

/// Vureruvi's rope game, on the rope overlay: it starts afresh each time the overlay shows.
/// After a second's ready the rope swings; a swing is judged a second after it starts by the
/// camera's hop, and five good jumps in a row end the game. A miss starts the count again.
class JumpRopeScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "JumpRopeScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnEnable() override;
    void Update() override;

    /// Shows the count followed by "/5".
    engine::Ref<engine::Text> jumpCount;
    /// The swinging rope, with the trigger "ActivateJumpRope".
    engine::Ref<engine::Animator> rope;
    /// Its hop is the player's height above the ground in the game.
    engine::Ref<CameraScript> cs;
    engine::Ref<PlayerScript> ps;
    /// Whose voice and clips the game uses.
    engine::Ref<PlaytimeScript> playtime;
    /// Read by nothing.
    engine::Ref<engine::GameObject> mobileIns;
    /// Good jumps in a row, 0 to 5.
    int jumps = 0;
    /// Before the next swing [s].
    float jumpDelay = 0.0f;
    /// Until the swinging rope reaches the player [s].
    float ropePosition = 0.0f;
    /// The swing under way has been judged, or none is under way.
    bool ropeHit = false;
    bool jumpStarted = false;

    void RopeHit();
    void Success();
    void Fail();

private:
    void ShowCount();
};

}  // namespace game
