#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace game {

class DoorScript;
class GameControllerScript;
class MagicStudentHelper;
class ObrikRunningScript;
class ObrikScript;
class PlaytimeScript;
class ReduzuScript;

/// The first-person player on its capsule: turning, walking and running with stamina, guilt
/// for rule breaks, and the effects characters put on it (rope game, tying, sweeping,
/// hugging, detention, being caught). Characters read and write its public fields directly.
///
/// The component turns and moves the player itself; the rest lives in one helper per concern
/// (PlayerStamina, PlayerGuilt, PlayerEffects, PlayerTie, PlayerDetention, PlayerCatch), each
/// working on these fields in place.
class PlayerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlayerScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<GameControllerScript> gc;
    bool teleportingToDet = false;
    engine::Ref<engine::GameObject> ropeTie;
    /// Before Reduzu can tie the player again [s].
    float tieCooldown = 0.0f;
    engine::Ref<ReduzuScript> redUzuScript;
    engine::Ref<MagicStudentHelper> msh;
    engine::Ref<ObrikRunningScript> brs;
    /// Detentions served [Limits: 0..4].
    int detentions = 0;
    /// Office lock seconds by `detentions`.
    std::array<int, 5> lockTime{10, 17, 24, 40, 70};
    engine::Ref<ObrikScript> obrik;
    /// The principal's office door.
    engine::Ref<DoorScript> door;
    engine::Ref<PlaytimeScript> playtime;
    bool gameOver = false;
    bool jumpRope = false;
    bool sweeping = false;
    bool hugging = false;
    bool bootsActive = false;
    /// 1 or 0; multiplies the whole hug movement.
    int principalBugFixer = 0;
    /// Refreshed to 1 while a sweeper or hugger touches the player [s].
    float sweepingFailsave = 0.0f;
    /// Roll [degrees]: 0, or 180 when the world is flipped.
    float fliparoo = 0.0f;
    /// Sign of turning: 1, or -1 when flipped.
    float flipaturn = 0.0f;
    engine::Quat playerRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vec3 frozenPosition{0.0f};
    bool sensitivityActive = false;
    /// Speed factor of this frame [Limits: 0..1].
    float sensitivity = 0.0f;
    float mouseSensitivity = 0.0f;
    /// [units/s]
    float walkSpeed = 0.0f;
    /// [units/s]
    float runSpeed = 0.0f;
    float slowSpeed = 0.0f;
    float maxStamina = 0.0f;
    /// Drain and regain [per s].
    float staminaRate = 0.0f;
    /// Time the last rule break still counts [s].
    float guilt = 0.0f;
    float initGuilt = 0.0f;
    float moveX = 0.0f;
    float moveZ = 0.0f;
    engine::Vec3 moveDirection{0.0f};
    float playerSpeed = 0.0f;
    /// May fall to -5 and rise above `maxStamina`.
    float stamina = 0.0f;
    engine::Ref<engine::CharacterController> cc;
    /// The sweeper's agent.
    engine::Ref<engine::NavMeshAgent> gottaSweep;
    /// Zurud Uduve's agent.
    engine::Ref<engine::NavMeshAgent> firstPrize;
    engine::Ref<engine::GameObject> firstPrizeTransform;
    /// 100 means full.
    engine::Ref<engine::Slider> staminaBar;
    float db = 0.0f;
    /// "running", "faculty", "drink" (or "escape"); never cleared.
    std::string guiltType;
    engine::Ref<engine::GameObject> jumpRopeScreen;
    /// The player's fixed vertical position.
    float height = 0.0f;
    std::shared_ptr<engine::Material> blackSky;
    engine::Ref<engine::Canvas> hud;
    engine::Ref<engine::Canvas> mobile1;
    engine::Ref<engine::Canvas> mobile2;

    /// Keeps the stronger record: replaces the guilt only when `amount` is at least what is left.
    void ResetGuilt(std::string type, float amount);
    void GoToDetention();
    void ActivateJumpRope();
    void DeactivateJumpRope();
    void ActivateBoots();
    /// Hides the HUD at the end of every frame once the player is caught.
    engine::Routine KeepTheHudOff();

    /// The hug's target in front of Zurud Uduve: 3 units along each axis its facing points to
    /// (components rounded half to even), at `y`.
    static engine::Vec3 HugTarget(engine::Vec3 huggerPosition, engine::Vec3 huggerForward, float y);

private:
    friend class PlayerGuilt;
    friend class PlayerStamina;

    void MouseMove();
    void PlayerMove();
    /// The capsule actually moves, faster than a push against a wall.
    bool CapsuleMoving() const;
    bool RunHeld() const;
};

}  // namespace game
