/*
 * Works in two stages per frame: Update reads input into `lookBehind` or, in the rope game, into
 * the hop height, and LateUpdate turns that state into a position and rotation. Being caught takes
 * precedence over the rope game, and the rope game over plain following. Start must run while
 * camera and player stand at their intended spacing, because the offset it measures is used from
 * then on.
 */
#include "game/player/CameraScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {
constexpr int kLookBehindDegrees = 180;
constexpr float kCatcherDistance = 2.0f;
constexpr engine::Vec3 kFaceHeight{0.0f, 5.0f, 0.0f};
}  // namespace

void CameraScript::Inspect(engine::Inspector& in) {
    in.Field("player", player);
    in.Field("ps", ps);
    in.Field("obrik", obrik);
    in.Field("initVelocity", initVelocity);
    in.Field("velocity", velocity);
    in.Field("gravity", gravity);
    in.Field("lookBehind", lookBehind);
    in.Field("offset", offset);
    in.Field("jumpHeight", jumpHeight);
    in.Field("jumpHeightV3", jumpHeightV3);
}

void CameraScript::Start() {
    if (player) offset = transform().position() - player->transform().position();
}

void CameraScript::Update() {
    const engine::Input* input = context().input;
    if (ps && ps->jumpRope) {
        // "Jump" is the Space key, and the pad's and the touch screen's own jump.
        StepJump(context().time.deltaTime(), input->GetButtonDown("Jump"));
        return;
    }
    const bool behind = input->GetButton("Look Behind");
    lookBehind = behind ? kLookBehindDegrees : 0;
}

// Landing does not zero `velocity`, which goes on falling until a press overwrites it. The press
// sets the speed alone, so the height rises on the next call: with `initVelocity` 5, `gravity` 10
// and `dt` 0.1, velocity becomes 4 and height 0.4.
void CameraScript::StepJump(float dt, bool jumpPressed) {
    velocity -= gravity * dt;
    jumpHeight += velocity * dt;
    if (jumpHeight <= 0.0f) {
        jumpHeight = 0.0f;
        if (jumpPressed) velocity = initVelocity;
    }
    jumpHeightV3 = {0.0f, jumpHeight, 0.0f};
}

void CameraScript::LateUpdate() {
    if (!player) return;
    const engine::Transform& body = player->transform();
    // Set before the view is chosen, so that after a catch with no `obrik` the camera is still at
    // its place by the player.
    transform().SetPosition(body.position() + offset);
    const bool caught = ps && ps->gameOver;
    const bool roped = ps && ps->jumpRope;
    if (!caught && !roped) {
        transform().SetPosition(body.position() + offset);
        const auto behind = static_cast<float>(lookBehind);
        transform().SetRotation(body.rotation() * engine::EulerToQuat({0.0f, behind, 0.0f}));
        return;
    }
    if (caught) {
        if (!obrik) return;
        const engine::Transform& teacher = obrik->transform();
        transform().SetPosition(teacher.position() + teacher.forward() * kCatcherDistance +
                                kFaceHeight);
        transform().LookAt(teacher.position() + kFaceHeight);
        return;
    }
    transform().SetPosition(body.position() + offset + jumpHeightV3);
    transform().SetRotation(body.rotation());
}

}  // namespace game
