#include "game/player/PlayerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PrefsStore.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/characters/PlaytimeScript.h"
#include "game/characters/ReduzuScript.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/ObrikRunningScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/DoorScript.h"

namespace game {

namespace {

constexpr float kRunningGuilt = 0.1f;
constexpr float kMovingSpeed = 0.1f;
constexpr float kExhaustionPenalty = -5.0f;
constexpr float kRopeBreakDistance = 1.0f;
constexpr float kContactHold = 1.0f;
constexpr float kTieCooldown = 30.0f;
constexpr float kTieSeconds = 15.0f;
constexpr float kBootsSeconds = 15.0f;
constexpr float kUnstickSeconds = 0.1f;
constexpr float kMagicCooldownMargin = 15.0f;
constexpr float kRestoredWalkSpeed = 10.0f;
constexpr float kRestoredRunSpeed = 16.0f;
constexpr float kSweepSteering = 0.3f;
constexpr float kHugPush = 1.2f;
constexpr float kHugReach = 3.0f;
constexpr float kHuggerMinSpeed = 5.0f;
constexpr float kShortestDirection = 0.00001f;
constexpr int kMaxDetentions = 4;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Disable(const engine::Ref<engine::Canvas>& canvas) {
    if (canvas) canvas->SetEnabled(false);
}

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
    if (prefs != nullptr && prefs->GetInt("AnalogMove") == 1) sensitivityActive = true;
    height = transform().position().y;
    stamina = maxStamina;
    playerRotation = transform().rotation();
    mouseSensitivity = prefs != nullptr ? prefs->GetFloat("MouseSensitivity") : 0.0f;
    principalBugFixer = 1;
    flipaturn = 1.0f;
}

void PlayerScript::Update() {
    engine::Vec3 position = transform().position();
    position.y = height;
    transform().SetPosition(position);

    MouseMove();
    PlayerMove();
    StaminaCheck();
    GuiltCheck();

    if (cc && cc->velocity() != engine::Vec3{0.0f} && gc) gc->LockMouse();
    if (jumpRope && glm::distance(transform().position(), frozenPosition) >= kRopeBreakDistance) {
        DeactivateJumpRope();
    }
    const float dt = context().time.deltaTime();
    if (sweepingFailsave > 0.0f) {
        sweepingFailsave -= dt;
    } else {
        sweeping = false;
        hugging = false;
    }
    if (tieCooldown > 0.0f) tieCooldown -= dt;
    if (tieCooldown <= 0.0f) tieCooldown = 0.0f;
}

void PlayerScript::LateUpdate() {
    if (teleportingToDet) transform().SetPosition(rules::detentionSpot);
}

void PlayerScript::MouseMove() {
    const engine::Vec3 euler = engine::QuatToEuler(playerRotation);
    playerRotation = engine::EulerToQuat({euler.x, euler.y, fliparoo});
    const engine::Input* input = context().input;
    const float look = input != nullptr ? input->GetAxis("Mouse X") : 0.0f;
    engine::Vec3 turned = engine::QuatToEuler(playerRotation);
    const float step = look * mouseSensitivity * context().time.timeScale * flipaturn;
    if (std::isfinite(step)) turned.y += step;  // whatever a setting holds, the yaw stays a number
    playerRotation = engine::EulerToQuat(turned);
    transform().SetRotation(playerRotation);
}

float PlayerScript::CapsuleSpeed() const {
    return cc ? glm::length(cc->velocity()) : 0.0f;
}

bool PlayerScript::RunHeld() const {
    const engine::Input* input = context().input;
    return input != nullptr && input->GetButton("Run");
}

void PlayerScript::PlayerMove() {
    const engine::Input* input = context().input;
    const float forwardAxis = input != nullptr ? input->GetAxis("Forward") : 0.0f;
    const float strafeAxis = input != nullptr ? input->GetAxis("Strafe") : 0.0f;
    engine::Vec3 direction = transform().forward() * forwardAxis + transform().right() * strafeAxis;
    const float deflection = glm::length(direction);

    if (stamina > 0.0f && RunHeld()) {
        sensitivity = 1.0f;
        playerSpeed = runSpeed;
        if (CapsuleSpeed() > kMovingSpeed && !hugging && !sweeping && guilt <= kRunningGuilt) {
            guilt = kRunningGuilt;
            guiltType = "running";
        }
    } else {
        playerSpeed = walkSpeed;
        sensitivity = sensitivityActive ? std::min(deflection, 1.0f) : 1.0f;
    }

    const float dt = context().time.deltaTime();
    playerSpeed *= dt;
    direction = deflection > kShortestDirection ? direction / deflection : engine::Vec3{0.0f};
    moveDirection = direction * playerSpeed * sensitivity;

    if (sweeping && !bootsActive) {
        const engine::Vec3 carry = gottaSweep ? gottaSweep->velocity() : engine::Vec3{0.0f};
        moveDirection = carry * dt + moveDirection * kSweepSteering;
    } else if (hugging && !bootsActive) {
        if (firstPrizeTransform) {
            const engine::Transform& hugger = firstPrizeTransform->transform();
            const engine::Vec3 target = HugTarget(hugger.position(), hugger.forward(), height);
            const engine::Vec3 push = firstPrize ? firstPrize->velocity() : engine::Vec3{0.0f};
            moveDirection = (push * kHugPush * dt + target - transform().position()) *
                            static_cast<float>(principalBugFixer);
        }
    } else if (jumpRope) {
        moveDirection = engine::Vec3{0.0f};
    }
    if (cc) cc->Move(moveDirection);
}

engine::Vec3 PlayerScript::HugTarget(engine::Vec3 huggerPosition, engine::Vec3 huggerForward,
                                     float y) {
    return {huggerPosition.x + kHugReach * engine::RoundHalfEven(huggerForward.x), y,
            huggerPosition.z + kHugReach * engine::RoundHalfEven(huggerForward.z)};
}

void PlayerScript::StaminaCheck() {
    const float dt = context().time.deltaTime();
    if (CapsuleSpeed() > kMovingSpeed) {
        if (RunHeld() && stamina > 0.0f) stamina -= staminaRate * dt;
        if (stamina < 0.0f && stamina > kExhaustionPenalty) stamina = kExhaustionPenalty;
    } else if (stamina < maxStamina) {
        stamina += staminaRate * dt;
    }
    if (staminaBar && maxStamina > 0.0f) staminaBar->SetValue(stamina / maxStamina * 100.0f);
}

void PlayerScript::GuiltCheck() {
    if (guilt > 0.0f) guilt -= context().time.deltaTime();
}

void PlayerScript::ResetGuilt(std::string type, float amount) {
    if (amount < guilt) return;
    guilt = amount;
    guiltType = std::move(type);
}

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    const bool debug = gc && gc->debugMode;
    if (name == "ObrikRunning") {
        if (!debug && brs && brs->chasingPlayer && !brs->isWriting) GetCaught();
    } else if (name == "Vureruvi") {
        if (!jumpRope && playtime && playtime->playCool <= 0.0f) ActivateJumpRope();
    }
    if (name == "Reduzu" && tieCooldown <= 0.0f) {
        TieRope();
        if (redUzuScript && redUzuScript->audioDevice) {
            redUzuScript->audioDevice->PlayOneShot(redUzuScript->aud_Tie);
        }
    }
    if (name == "Rizadorer ad uda Rizaz" && !debug) GetCaught();
}

void PlayerScript::OnTriggerStay(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == "Dizez Ezodu") {
        sweeping = true;
        sweepingFailsave = kContactHold;
    } else if (name == "1ro Vizur") {
        if (firstPrize && glm::length(firstPrize->velocity()) > kHuggerMinSpeed) {
            hugging = true;
            sweepingFailsave = kContactHold;
        }
    }
}

void PlayerScript::OnTriggerExit(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == "Dizez Ezodu") sweeping = false;
    if (name == "1ro Vizur") hugging = false;
}

void PlayerScript::GetCaught() {
    const bool already = gameOver;
    gameOver = true;
    context().scenes.renderSettings().skybox = blackSky;
    // One watcher is enough: it keeps the HUD off for as long as the game is over.
    if (!already) StartCoroutine(KeepTheHudOff());
}

engine::Routine PlayerScript::KeepTheHudOff() {
    while (gameOver) {
        co_await engine::WaitForEndOfFrame();
        Disable(hud);
        Disable(mobile1);
        Disable(mobile2);
        Show(jumpRopeScreen, false);
    }
}

void PlayerScript::TieRope() {
    tieCooldown = kTieCooldown;
    Show(ropeTie, true);
    walkSpeed = 0.0f;
    runSpeed = 0.0f;
    StartCoroutine(TieTimer());
}

engine::Routine PlayerScript::TieTimer() {
    float left = kTieSeconds;
    while (left > 0.0f) {
        co_await engine::NextFrame();
        left -= context().time.deltaTime();
    }
    Show(ropeTie, false);
    walkSpeed = kRestoredWalkSpeed;
    runSpeed = kRestoredRunSpeed;
}

void PlayerScript::ActivateBoots() {
    bootsActive = true;
    StartCoroutine(BootsTimer());
}

engine::Routine PlayerScript::BootsTimer() {
    float left = kBootsSeconds;
    while (left > 0.0f) {
        co_await engine::NextFrame();
        left -= context().time.deltaTime();
    }
    bootsActive = false;
}

void PlayerScript::GoToDetention() {
    teleportingToDet = true;
    const int index = std::clamp(detentions, 0, kMaxDetentions);
    if (door) door->LockDoor(static_cast<float>(lockTime[static_cast<std::size_t>(index)]));
    detentions = std::min(index + 1, kMaxDetentions);
    StartCoroutine(UnstickTimer());
    if (msh && door) msh->magicCooldown = door->lockTime + kMagicCooldownMargin;
}

engine::Routine PlayerScript::UnstickTimer() {
    float left = kUnstickSeconds;
    while (left > 0.0f) {
        co_await engine::NextFrame();
        left -= context().time.deltaTime();
    }
    teleportingToDet = false;
}

void PlayerScript::ActivateJumpRope() {
    Show(jumpRopeScreen, true);
    jumpRope = true;
    frozenPosition = transform().position();
}

void PlayerScript::DeactivateJumpRope() {
    Show(jumpRopeScreen, false);
    jumpRope = false;
}

}  // namespace game
