#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerScript;

/// The first-person camera: follows the player at a fixed offset, turns with it, looks
/// behind while "Look Behind" is held, hops in the rope game, and after the player is caught
/// looks at the teacher's face.
class CameraScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "CameraScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerScript> ps;
    /// The teacher, looked at after the player is caught.
    engine::Ref<engine::GameObject> obrik;
    /// Upward speed of a hop [units/s].
    float initVelocity = 0.0f;
    /// [units/s]
    float velocity = 0.0f;
    /// [units/s²]
    float gravity = 0.0f;
    /// 180 while looking behind, else 0 [degrees].
    int lookBehind = 0;
    /// Camera position minus player position, taken at start.
    engine::Vec3 offset{0.0f};
    /// Height of the hop above the resting camera.
    float jumpHeight = 0.0f;
    engine::Vec3 jumpHeightV3{0.0f};

    /// One frame of the rope game's hop: falls by `gravity`, lands at 0, and only on the
    /// ground does a jump press start a new hop.
    void StepJump(float dt, bool jumpPressed);
};

}  // namespace game
