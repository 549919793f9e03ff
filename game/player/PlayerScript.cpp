/*
 * Holds the player's shared state and runs its frame, handing the special cases to small helpers
 * built on the spot around `*this`. Update fixes the height, turns, moves, and then lets stamina,
 * guilt, rope, push and tie state catch up with the move. Trigger events arrive separately and
 * change flags that the next move reads. LateUpdate has the last word on position while the player
 * is being sent to detention.
 */
#include "game/player/PlayerScript.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefsStore.h"
#include "game/Wiring.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/characters/PlaytimeScript.h"
#include "game/characters/ReduzuScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerCatch.h"
#include "game/player/PlayerDetention.h"
#include "game/player/PlayerEffects.h"
#include "game/player/PlayerGuilt.h"
#include "game/player/PlayerStamina.h"
#include "game/player/PlayerTie.h"
#include "game/teacher/ObrikRunningScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/DoorScript.h"

namespace game {

namespace {
constexpr float kMovingSpeed = 0.1f;
constexpr float kShortestDirection = 0.00001f;
}  // namespace

void PlayerScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("teleportingToDet", teleportingToDet);
    in.Field("ropeTie", ropeTie);
    in.Field("tieCooldown", tieCooldown);
    in.Field("redUzuScript", redUzuScript);
    in.Field("msh", msh);
    in.Field("brs", brs);
    in.Field("detentions", detentions);
    in.Field("lockTime", lockTime);
    in.Field("obrik", obrik);
    in.Field("door", door);
    in.Field("playtime", playtime);
    in.Field("gameOver", gameOver);
    in.Field("jumpRope", jumpRope);
    in.Field("sweeping", sweeping);
    in.Field("hugging", hugging);
    in.Field("bootsActive", bootsActive);
    in.Field("principalBugFixer", principalBugFixer);
    in.Field("sweepingFailsave", sweepingFailsave);
    in.Field("fliparoo", fliparoo);
    in.Field("flipaturn", flipaturn);
    in.Field("playerRotation", playerRotation);
    in.Field("frozenPosition", frozenPosition);
    in.Field("sensitivityActive", sensitivityActive);
    in.Field("sensitivity", sensitivity);
    in.Field("mouseSensitivity", mouseSensitivity);
    in.Field("walkSpeed", walkSpeed);
    in.Field("runSpeed", runSpeed);
    in.Field("slowSpeed", slowSpeed);
    in.Field("maxStamina", maxStamina);
    in.Field("staminaRate", staminaRate);
    in.Field("guilt", guilt);
    in.Field("initGuilt", initGuilt);
    in.Field("moveX", moveX);
    in.Field("moveZ", moveZ);
    in.Field("moveDirection", moveDirection);
    in.Field("playerSpeed", playerSpeed);
    in.Field("stamina", stamina);
    in.Field("cc", cc);
    in.Field("gottaSweep", gottaSweep);
    in.Field("firstPrize", firstPrize);
    in.Field("firstPrizeTransform", firstPrizeTransform);
    in.Field("staminaBar", staminaBar);
    in.Field("db", db);
    in.Field("guiltType", guiltType);
    in.Field("jumpRopeScreen", jumpRopeScreen);
    in.Field("height", height);
    in.Field("blackSky", blackSky);
    in.Field("hud", hud);
    in.Field("mobile1", mobile1);
    in.Field("mobile2", mobile2);

    in.Operation("ResetGuilt", this, &PlayerScript::ResetGuilt);
    in.Operation("GoToDetention", this, &PlayerScript::GoToDetention);
    in.Operation("ActivateJumpRope", this, &PlayerScript::ActivateJumpRope);
    in.Operation("DeactivateJumpRope", this, &PlayerScript::DeactivateJumpRope);
    in.Operation("ActivateBoots", this, &PlayerScript::ActivateBoots);
}

void PlayerScript::Start() {
    const engine::PrefsStore* prefs = context().prefs;
    // A setting other than 1 leaves `sensitivityActive` as it was; it does not switch it off.
    if (prefs->GetInt("AnalogMove") == 1) sensitivityActive = true;
    // The starting height becomes the fixed height that Update restores each frame, so the player
    // must be placed correctly before Start.
    height = transform().position().y;
    stamina = maxStamina;
    playerRotation = transform().rotation();
    mouseSensitivity = prefs->GetFloat("MouseSensitivity");
    // PlayerEffects multiplies the hug displacement by this, so 1 lets a hug act in full.
    principalBugFixer = 1;
    flipaturn = 1.0f;
}

void PlayerScript::Update() {
    // The capsule never climbs, falls or jumps.
    engine::Vec3 position = transform().position();
    position.y = height;
    transform().SetPosition(position);

    // Turning comes first because PlayerMove takes forward and right from the transform that
    // MouseMove sets.
    MouseMove();
    PlayerMove();
    PlayerStamina(*this).Check();
    // Decay follows the move, so a running record renewed in PlayerMove already loses this frame's
    // time here.
    PlayerGuilt(*this).Decay();

    // Movement of any kind counts, a push as well as the player's own steps.
    if (cc && cc->velocity() != engine::Vec3{0.0f} && Wired(*this, gc, "gc")) gc->LockMouse();
    PlayerEffects effects(*this);
    // Checked after the move, so a push that carries the player too far ends the rope game in the
    // same frame.
    effects.CheckRopeHold();
    effects.CountDownContact();
    PlayerTie(*this).CountDownCooldown();
}

void PlayerScript::LateUpdate() {
    // PlayerMove still runs while the player is held; setting the spot here overrides where that
    // move ended. The next Update puts the height back to `height`.
    PlayerDetention(*this).Hold();
}

// `playerRotation` is the master copy and overwrites the transform each frame, so a rotation set
// on the transform alone is lost. The roll is set to `fliparoo` first, then the yaw is added. With
// a look of 2, a sensitivity of 3, time scale 1 and `flipaturn` 1 the player turns 6 degrees; a
// `flipaturn` of -1 reverses that.
void PlayerScript::MouseMove() {
    const engine::Vec3 euler = engine::QuatToEuler(playerRotation);
    playerRotation = engine::EulerToQuat({euler.x, euler.y, fliparoo});
    const engine::Input* input = context().input;
    const float look = input->GetAxis("Mouse X");
    // No frame time: turning follows the pointer, and stops with the time scale at 0.
    engine::Vec3 turned = engine::QuatToEuler(playerRotation);
    const float step = look * mouseSensitivity * context().time.timeScale * flipaturn;
    if (std::isfinite(step)) turned.y += step;  // whatever a setting holds, the yaw stays a number
    playerRotation = engine::EulerToQuat(turned);
    transform().SetRotation(playerRotation);
}

bool PlayerScript::CapsuleMoving() const {
    // Without a capsule the player counts as standing, so running brings no guilt.
    return cc && glm::length(cc->velocity()) > kMovingSpeed;
}

bool PlayerScript::RunHeld() const {
    const engine::Input* input = context().input;
    return input->GetButton("Run");
}

void PlayerScript::PlayerMove() {
    const engine::Input* input = context().input;
    const float forwardAxis = input->GetAxis("Forward");
    const float strafeAxis = input->GetAxis("Strafe");
    engine::Vec3 direction = transform().forward() * forwardAxis + transform().right() * strafeAxis;
    const float deflection = glm::length(direction);

    if (stamina > 0.0f && RunHeld()) {
        // Running is always full speed; only walking follows the stick.
        sensitivity = 1.0f;
        playerSpeed = runSpeed;
        // Runs before this frame's `cc->Move`, so the speed it tests comes from an earlier move.
        PlayerGuilt(*this).CountRunning();
    } else {
        playerSpeed = walkSpeed;
        // With analog movement on, a deflection of 0.4 walks at 0.4 of `walkSpeed`, and a diagonal
        // of 1.41 is limited to 1. With it off, any deflection above the threshold walks at full
        // speed.
        sensitivity = sensitivityActive ? std::min(deflection, 1.0f) : 1.0f;
    }

    // From here `playerSpeed` is a distance for this frame, not a speed: 10 units/s at 0.02 s
    // becomes 0.2. Displacement expects that and must not scale it by time again.
    playerSpeed *= context().time.deltaTime();
    // A near-zero direction becomes exactly zero rather than being divided by its tiny length.
    direction = deflection > kShortestDirection ? direction / deflection : engine::Vec3{0.0f};
    moveDirection = PlayerEffects(*this).Displacement(direction * playerSpeed * sensitivity);
    if (Wired(*this, cc, "cc")) cc->Move(moveDirection);
}

engine::Vec3 PlayerScript::HugTarget(engine::Vec3 huggerPosition, engine::Vec3 huggerForward,
                                     float y) {
    return PlayerEffects::HugTarget(huggerPosition, huggerForward, y);
}

void PlayerScript::ResetGuilt(std::string type, float amount) {
    PlayerGuilt(*this).Reset(std::move(type), amount);
}

// Characters are recognised by the exact name of their game object, so renaming one in a scene
// silently disables its contact. Other names are ignored.
void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == "ObrikRunning") {
        PlayerCatch(*this).TouchedByRunningTeacher();
    } else if (name == "Vureruvi") {
        PlayerEffects(*this).TouchedByVureruvi();
    }
    if (name == "Reduzu") PlayerTie(*this).TouchedByReduzu();
    if (name == "Rizadorer ad uda Rizaz") PlayerCatch(*this).TouchedByPrincipal();
}

void PlayerScript::OnTriggerStay(engine::Collider& other) {
    // Repeated contact renews the push timer that Update counts down.
    PlayerEffects(*this).ContactStays(other);
}

void PlayerScript::OnTriggerExit(engine::Collider& other) {
    PlayerEffects(*this).ContactEnds(other);
}

engine::Routine PlayerScript::KeepTheHudOff() {
    return PlayerCatch::KeepTheHudOff(*this);
}

void PlayerScript::ActivateBoots() {
    PlayerEffects(*this).ActivateBoots();
}

// Send raises `teleportingToDet`, and LateUpdate then does the actual placing until the short wait
// is over.
void PlayerScript::GoToDetention() {
    PlayerDetention(*this).Send();
}

// Goes straight to the start, without the tests for a running game and for `playCool` that a touch
// by Vureruvi passes through. Calling it during a game moves the holding point to where the player
// now stands.
void PlayerScript::ActivateJumpRope() {
    PlayerEffects(*this).StartRopeGame();
}

void PlayerScript::DeactivateJumpRope() {
    PlayerEffects(*this).EndRopeGame();
}

}  // namespace game
