/*
 * Moves a capsule from input each frame: Update reads the run button, turns the body, moves it
 * along its new axes and then settles stamina. The order matters because Move takes its directions
 * from the transform that Turn has just changed. Stamina feeds back into the next frame's choice
 * between run and walk speed.
 */
#include "game/player/PlayerMovement.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"

namespace game {

namespace {
constexpr float kShortestMove = 0.00001f;

float Axis(const engine::Input* input, std::string_view name) {
    return input->GetAxis(name);
}
}  // namespace

void PlayerMovement::Inspect(engine::Inspector& in) {
    in.Field("cc", cc);
    in.Field("walkSpeed", walkSpeed);
    in.Field("runSpeed", runSpeed);
    in.Field("stamina", stamina);
    in.Field("staminaDrop", staminaDrop);
    in.Field("staminaRise", staminaRise);
    in.Field("staminaMax", staminaMax);
    in.Field("sensitivity", sensitivity);
    in.Field("mouseSensitivity", mouseSensitivity);
    in.Field("running", running);
}

void PlayerMovement::Awake() {
    const engine::PrefsStore* prefs = context().prefs;
    mouseSensitivity = prefs->GetFloat("MouseSensitivity");
}

void PlayerMovement::Start() {
    stamina = staminaMax;
    // Undoes any time scale left over from before, which would otherwise slow or stop movement
    // here.
    context().time.timeScale = 1.0f;
}

void PlayerMovement::Update() {
    const engine::Input* input = context().input;
    running = input->GetButton("Run");
    Turn();
    Move();
    Stamina();
}

void PlayerMovement::Turn() {
    engine::Vec3 euler = transform().eulerAngles();
    euler.y += Axis(context().input, "Mouse X") * mouseSensitivity * context().time.deltaTime() *
               context().time.timeScale;
    transform().SetEulerAngles(euler);
}

void PlayerMovement::Move() {
    const engine::Input* input = context().input;
    const float speed = stamina > 0.0f && running ? runSpeed : walkSpeed;
    engine::Vec3 direction = transform().right() * Axis(input, "Strafe") +
                             transform().forward() * Axis(input, "Forward");
    const float deflection = glm::length(direction);
    // Length and direction are separated so diagonals gain no speed: both axes at 1 give a length
    // of 1.41, limited to 1, while a single axis at 0.5 gives half speed. The threshold below
    // avoids dividing by nearly zero.
    sensitivity = std::min(deflection, 1.0f);
    direction = deflection > kShortestMove ? direction / deflection : engine::Vec3{0.0f};
    if (cc) cc->Move(speed * direction * sensitivity * context().time.deltaTime());
}

void PlayerMovement::Stamina() {
    const float dt = context().time.deltaTime();
    const bool moving = cc && glm::length(cc->velocity()) > cc->minMoveDistance;
    // Walking neither drains nor restores stamina; it rises only while the capsule is still, even
    // with "Run" held. The last step may overshoot `staminaMax` by part of a frame's rise.
    if (moving) {
        if (running) stamina = std::max(stamina - staminaDrop * dt, 0.0f);
    } else if (stamina < staminaMax) {
        stamina += staminaRise * dt;
    }
}

}  // namespace game
