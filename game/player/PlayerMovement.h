#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

namespace game {

/// A simpler player controller (walk, run, stamina, turning) for scenes without PlayerScript.
class PlayerMovement : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlayerMovement"; }
    void Inspect(engine::Inspector& in) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::CharacterController> cc;
    /// [units/s]
    float walkSpeed = 0.0f;
    /// [units/s]
    float runSpeed = 0.0f;
    float stamina = 0.0f;
    /// [per s]
    float staminaDrop = 0.0f;
    /// [per s]
    float staminaRise = 0.0f;
    float staminaMax = 0.0f;
    /// Stick deflection of this frame [Limits: 0..1].
    float sensitivity = 0.0f;
    float mouseSensitivity = 0.0f;
    /// "Run" held this frame.
    bool running = false;

private:
    void Turn();
    void Move();
    void Stamina();
};

}  // namespace game
