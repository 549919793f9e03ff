#include "game/characters/FirstPrizeScript.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/rules/GameRules.h"
#include "game/sight/SightLine.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {
// Facing its path this closely, it drives [degrees].
constexpr float kFacingTolerance = 5.0f;
constexpr float kSpinSpeed = 180.0f;  // degrees per second
// A sighting holds the chase on for this long after the player slips away [s].
constexpr float kSightingCoolDown = 0.5f;
constexpr float kBrakeReturn = 1.0f;
// Nearly stopped, and this close to where it was going: time for a new place.
constexpr float kArrivedDistance = 5.0f;
// 0 to 9 rounded halves to even: 0 comes out once in 18 draws.
constexpr float kRemarkDraw = 9.0f;
}  // namespace

void FirstPrizeScript::Inspect(engine::Inspector& in) {
    in.Field("turnSpeed", turnSpeed);
    in.Field("angleDiff", angleDiff);
    in.Field("normSpeed", normSpeed);
    in.Field("runSpeed", runSpeed);
    in.Field("currentSpeed", currentSpeed);
    in.Field("autoBrakeCool", autoBrakeCool);
    in.Field("crazyTime", crazyTime);
    in.Field("coolDown", coolDown);
    in.Field("playerSeen", playerSeen);
    in.Field("hugAnnounced", hugAnnounced);
    in.Field("wanderer", wanderer);
    in.Field("player", player);
    in.Field("wanderTarget", wanderTarget);
    in.Field("aud_Found", aud_Found);
    in.Field("aud_Lost", aud_Lost);
    in.Field("aud_Hug", aud_Hug);
    in.Field("aud_Random", aud_Random);
    in.Field("audioDevice", audioDevice);
    in.Field("motorAudio", motorAudio);
    in.Field("agent", agent);
    in.Operation("Wander", this, &FirstPrizeScript::Wander);
    in.Operation("TargetPlayer", this, &FirstPrizeScript::TargetPlayer);
    in.Operation("GoCrazy", this, &FirstPrizeScript::GoCrazy);
}

void FirstPrizeScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    // Set before the first wander, so a game never opens with a remark.
    coolDown = rules::retargetCoolDown;
    Wander();
}

void FirstPrizeScript::Update() {
    const float dt = context().time.deltaTime();
    CountDown(dt);
    MeasureHeading();
    if (crazyTime <= 0.0f) {
        Drive(dt);
    } else {
        Spin(dt);
    }
    PitchMotor();
}

void FirstPrizeScript::CountDown(float dt) {
    TickDown(coolDown, dt);
    if (!TickDown(autoBrakeCool, dt) && agent) agent->autoBraking = true;
}

void FirstPrizeScript::MeasureHeading() {
    if (!agent) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 corner = agent->steeringTarget();
    const float bearing = glm::degrees(std::atan2(corner.x - here.x, corner.z - here.z));
    angleDiff = engine::WrapDegrees(bearing - transform().eulerAngles().y);
    if (angleDiff > 180.0f) angleDiff -= 360.0f;
}

void FirstPrizeScript::Drive(float dt) {
    if (!agent) return;
    if (std::abs(angleDiff) < kFacingTolerance) {
        engine::Vec3 corner = agent->steeringTarget();
        corner.y = transform().position().y;
        transform().LookAt(corner);
        agent->speed = currentSpeed;
        return;
    }
    const float way = angleDiff >= 0.0f ? 1.0f : -1.0f;
    transform().Rotate({0.0f, way * turnSpeed * dt, 0.0f});
    agent->speed = 0.0f;
}

void FirstPrizeScript::Spin(float dt) {
    if (agent) agent->speed = 0.0f;
    transform().Rotate({0.0f, kSpinSpeed * dt, 0.0f});
    crazyTime -= dt;
}

void FirstPrizeScript::PitchMotor() {
    if (!motorAudio || !agent) return;
    motorAudio->pitch = (glm::length(agent->velocity()) + 1.0f) * context().time.timeScale;
}

void FirstPrizeScript::FixedUpdate() {
    if (SeesPlayer()) {
        PlayerSighted();
    } else {
        PlayerHidden();
    }
}

bool FirstPrizeScript::SeesPlayer() {
    if (!Wired(*this, player, "player")) return false;
    return CharacterSeesPlayer(context(), transform().position(), player->transform().position());
}

void FirstPrizeScript::PlayerSighted() {
    if (!playerSeen) Say(aud_Found);
    playerSeen = true;
    TargetPlayer();
    currentSpeed = runSpeed;
}

void FirstPrizeScript::PlayerHidden() {
    currentSpeed = normSpeed;
    if (playerSeen && coolDown <= 0.0f) {
        Say(aud_Lost);
        playerSeen = false;
        Wander();
    } else if (StoppedNearDestination() && coolDown <= 0.0f) {
        Wander();
    }
}

bool FirstPrizeScript::StoppedNearDestination() const {
    if (!agent) return false;
    return glm::length(agent->velocity()) <= rules::standingSpeed &&
           glm::distance(transform().position(), agent->destination()) < kArrivedDistance;
}

void FirstPrizeScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (!hugAnnounced && !VoiceBusy()) {
        Say(aud_Hug);
        hugAnnounced = true;
    }
    // It drives through the player instead of slowing down at the player's feet.
    if (agent) agent->autoBraking = false;
}

void FirstPrizeScript::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) autoBrakeCool = kBrakeReturn;
}

void FirstPrizeScript::Wander() {
    if (Wired(*this, wanderer, "wanderer")) wanderer->GetNewTargetHallway();
    if (agent && Wired(*this, wanderTarget, "wanderTarget")) {
        agent->SetDestination(wanderTarget->transform().position());
    }
    hugAnnounced = false;
    const bool remark = engine::RoundHalfEvenToInt(context().random.Range(0.0f, kRemarkDraw)) == 0;
    if (remark && coolDown <= 0.0f) Say(aud_Random);
    coolDown = rules::retargetCoolDown;
}

void FirstPrizeScript::TargetPlayer() {
    if (agent && player) agent->SetDestination(player->transform().position());
    coolDown = kSightingCoolDown;
}

void FirstPrizeScript::GoCrazy() {
    crazyTime = kCrazySeconds;
}

void FirstPrizeScript::Say(const std::array<std::shared_ptr<engine::AudioClip>, 2>& clips) {
    if (VoiceBusy()) return;
    const auto& clip = clips[static_cast<std::size_t>(context().random.Range(0, 2))];
    if (clip) audioDevice->PlayOneShot(clip);
}

bool FirstPrizeScript::VoiceBusy() const {
    return !audioDevice || audioDevice->isPlaying();
}

}  // namespace game
