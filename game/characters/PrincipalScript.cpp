/*
 * Runs a cycle of noticing, hunting and detaining the player. The physics step casts a sight line
 * and raises `seesRuleBreak`; the frame update times that flag and turns it into `angry`, after
 * which physics steps only renew the destination. Trigger contact with the player while angry
 * leads to the escort, which moves both into the office, queues the announcement, locks the door
 * and clears `angry` so that the cycle can start over. Between hunts the same physics step also
 * watches the bully.
 */
#include "game/characters/PrincipalScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Wiring.h"
#include "game/characters/BullyScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/sight/SightLine.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "game/teacher/AudioQueueScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TellTeacher.h"
#include "game/world/DoorScript.h"

namespace game {

namespace {

/// Seeing a reason to act for this long makes the principal angry [s].
constexpr float kTimeToAnger = 0.5f;
constexpr float kTargetCoolDown = 1.0f;
constexpr float kDetentionCoolDown = 5.0f;
/// A detention is as loud as an alarm clock.
constexpr float kDetentionNoise = 8.0f;
// With five table entries this is 4, the highest index that `detentions` may reach.
constexpr int kLastDetention = PrincipalScript::kLockTimes - 1;
/// The agent stands on the floor; it looks from about a player's chest.
constexpr std::string_view kOfficeTrigger = "Office Trigger";
// Compared with both the object a sight ray hits and the one leaving the trigger, so the scene
// object must carry exactly this name.
constexpr std::string_view kBullyName = "Dar o Dodav";

}  // namespace

void PrincipalScript::Inspect(engine::Inspector& in) {
    in.Field("seesRuleBreak", seesRuleBreak);
    in.Field("player", player);
    in.Field("bully", bully);
    in.Field("bullySeen", bullySeen);
    in.Field("playerScript", playerScript);
    in.Field("bullyScript", bullyScript);
    in.Field("obrikScript", obrikScript);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("officeDoor", officeDoor);
    in.Field("coolDown", coolDown);
    in.Field("timeSeenRuleBreak", timeSeenRuleBreak);
    in.Field("angry", angry);
    in.Field("inOffice", inOffice);
    in.Field("detentions", detentions);
    in.Field("lockTime", lockTime);
    in.Field("audTimes", audTimes);
    in.Field("audScolds", audScolds);
    in.Field("audDetention", audDetention);
    in.Field("audNoDrinking", audNoDrinking);
    in.Field("audNoBullying", audNoBullying);
    in.Field("audNoFaculty", audNoFaculty);
    in.Field("audNoLockers", audNoLockers);
    in.Field("audNoRunning", audNoRunning);
    in.Field("audNoStabbing", audNoStabbing);
    in.Field("audNoEscaping", audNoEscaping);
    in.Field("aud_Whistle", aud_Whistle);
    in.Field("aud_Delay", aud_Delay);
    in.Field("agent", agent);
    in.Field("audioQueue", audioQueue);
    in.Field("audioDevice", audioDevice);
    in.Field("quietAudioDevice", quietAudioDevice);
    in.Field("hit", hit);
    in.Field("aim", aim);
    in.Field("cc", cc);
}

void PrincipalScript::Awake() {
    if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
}

void PrincipalScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    audioQueue = gameObject().GetComponent<AudioQueueScript>();
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    // Starts the timer without a sighting, so the first hunt begins about half a second after
    // start.
    seesRuleBreak = true;
}

void PrincipalScript::Update() {
    const float dt = context().time.deltaTime();
    WatchForRuleBreaks(dt);
    if (coolDown > 0.0f) coolDown -= dt;
}

void PrincipalScript::WatchForRuleBreaks(float dt) {
    if (!seesRuleBreak) {
        timeSeenRuleBreak = 0.0f;
        return;
    }
    timeSeenRuleBreak += dt;
    if (timeSeenRuleBreak < kTimeToAnger || angry) return;
    // Cleared so that the next hunt needs a new sighting and another half second after this one
    // ends.
    seesRuleBreak = false;
    angry = true;
    timeSeenRuleBreak = 0.0f;
    TargetPlayer();
    // Reached once per hunt, so the scolding is queued once, while the targeting is repeated by
    // FixedUpdate.
    CorrectPlayer();
}

void PrincipalScript::FixedUpdate() {
    // Returning here keeps `seesRuleBreak` down during a hunt and leaves the bully alone until it
    // is over.
    if (angry) {
        TargetPlayer();
        return;
    }
    if (!SeesTowardsPlayer()) return;
    seesRuleBreak = true;
    WatchBully();
}

// Besides answering, it leaves the ray's direction in `aim` and its first hit, or null, in `hit`.
// WatchBully overwrites both when it casts its own ray.
bool PrincipalScript::SeesTowardsPlayer() {
    if (!Wired(*this, player, "player")) return false;
    const engine::Vec3 eye = transform().position() + kEyeRaise;
    aim = player->transform().position() - eye;
    const auto seen = SightRay(context(), eye, aim);
    hit = seen ? seen->gameObject : nullptr;
    // Anything along the line counts, the player or whatever stands in between.
    return seen.has_value();
}

void PrincipalScript::WatchBully() {
    // The bully is optional: without one this returns before the wiring check, unlike the player's
    // case.
    if (!bully) return;
    const engine::Vec3 eye = transform().position() + kEyeRaise;
    aim = bully->transform().position() - eye;
    // Unlike the player's line, this one stops at trigger volumes too, the bully's among them.
    const auto seen = context().physics->Raycast(eye, aim, engine::kInfinity, kSightLayers);
    hit = seen ? seen->gameObject : nullptr;
    // The bully must be the first thing hit; a wall or another object in front of it ends the
    // check.
    if (!seen || seen->gameObject == nullptr || seen->gameObject->name != kBullyName) return;
    if (!Wired(*this, bullyScript, "bullyScript")) return;
    if (bullyScript->guilt > 0.0f && !inOffice && !angry) TargetBully();
}

void PrincipalScript::TargetPlayer() {
    if (Wired(*this, agent, "agent") && Wired(*this, player, "player")) {
        agent->SetDestination(player->transform().position());
    }
    coolDown = kTargetCoolDown;
}

void PrincipalScript::TargetBully() {
    // Heads for the bully and scolds once. The destination is not renewed while the bully moves,
    // and OnTriggerExit re-arms the scolding when the bully leaves.
    if (bullySeen) return;
    if (Wired(*this, agent, "agent")) agent->SetDestination(bully->transform().position());
    Queue(audNoBullying);
    bullySeen = true;
}

void PrincipalScript::CorrectPlayer() {
    // Older lines are dropped first so that the scolding does not wait behind them.
    if (Wired(*this, audioQueue, "audioQueue")) audioQueue->ClearAudioQueue();
    if (!Wired(*this, playerScript, "playerScript")) return;
    // A guilt type that matches none of the names below gets no spoken line, though the hunt goes
    // on.
    const std::string& rule = playerScript->guiltType;
    if (rule == "faculty") {
        Queue(audNoFaculty);
    } else if (rule == "running") {
        Queue(audNoRunning);
    } else if (rule == "drink") {
        Queue(audNoDrinking);
    } else if (rule == "escape") {
        Queue(audNoEscaping);
    }
}

void PrincipalScript::OnTriggerStay(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    if (object.name == kOfficeTrigger) inOffice = true;
    // Escort sets `inOffice` and clears `angry`, so continued contact does not start a second
    // detention. A player touched while the principal is in the office is not escorted either.
    if (object.CompareTag("Player") && angry && !inOffice) Escort();
}

void PrincipalScript::OnTriggerExit(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == kOfficeTrigger) inOffice = false;
    if (name == kBullyName) bullySeen = false;
}

// The order counts. The principal moves first because the player is turned towards its new
// position and the noise is reported from there. The announcement and the lock read `detentions`
// before it is raised, so both refer to the same entry: the first detention uses index 0, by
// default 15 s.
void PrincipalScript::Escort() {
    inOffice = true;
    // Zurud Uduve can no longer drag the player out of the office.
    if (Wired(*this, playerScript, "playerScript")) playerScript->principalBugFixer = 0;
    // The agent stays stopped from here on: later hunts are from the office.
    const bool warped = Wired(*this, agent, "agent") && agent->Warp(rules::principalWarp);
    // Off the navigation mesh it is simply put there.
    if (!warped) transform().SetPosition(rules::principalWarp);
    if (agent) agent->isStopped = true;
    PlacePlayerInOffice();
    AnnounceDetention();
    if (Wired(*this, officeDoor, "officeDoor")) {
        officeDoor->LockDoor(static_cast<float>(LockTimeAfter(detentions)));
    }
    TellTeacher(obrikScript, transform().position(), kDetentionNoise);
    coolDown = kDetentionCoolDown;
    angry = false;
    // Stops at 4, so the fifth detention and those after it share the last entry, by default 99 s.
    detentions = std::min(detentions + 1, kLastDetention);
}

void PrincipalScript::PlacePlayerInOffice() {
    if (!Wired(*this, player, "player")) return;
    const bool capsuleOn = Wired(*this, cc, "cc") && cc->enabled();
    // The capsule is off while the position is set directly, and comes back on only if it was on
    // before.
    if (capsuleOn) cc->SetEnabled(false);
    engine::Transform& body = player->transform();
    body.SetPosition(rules::detentionSpot);
    const engine::Vec3 toPrincipal = transform().position() - body.position();
    engine::Vec3 euler = body.eulerAngles();
    // Yaw 0 looks along +z, hence x before z: a principal straight along +x gives atan2(3, 0),
    // which is 90 degrees. Pitch and roll keep their values.
    euler.y = engine::WrapDegrees(glm::degrees(std::atan2(toPrincipal.x, toPrincipal.z)));
    body.SetEulerAngles(euler);
    // The player rebuilds its facing from its own rotation every frame: turn that too, so the
    // player is left looking at the principal.
    if (playerScript) playerScript->playerRotation = body.rotation();
    if (capsuleOn) cc->SetEnabled(true);
}

void PrincipalScript::AnnounceDetention() {
    // The inspector can write `detentions`, so the index is clamped before it reaches the table.
    const int index = std::clamp(detentions, 0, kLastDetention);
    // Queue order is speaking order: opening line, lock time, detention, scolding.
    Queue(aud_Delay);
    Queue(audTimes[static_cast<std::size_t>(index)]);
    Queue(audDetention);
    const int scold = ScoldFor(context().random.Range(0.0f, static_cast<float>(kScolds - 1)));
    Queue(audScolds[static_cast<std::size_t>(scold)]);
}

void PrincipalScript::Queue(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Wired(*this, audioQueue, "audioQueue")) audioQueue->QueueAudio(clip);
}

int PrincipalScript::LockTimeAfter(int given) const {
    // Out-of-range counts take the nearest end: with the default table, -1 gives 15 and 7 gives
    // 99.
    return lockTime[static_cast<std::size_t>(std::clamp(given, 0, kLastDetention))];
}

int PrincipalScript::ScoldFor(float draw) {
    // Both ties fall away from the middle line: 0.5 becomes 0 and 1.5 becomes 2. The clamp covers
    // draws outside 0 to 2.
    return std::clamp(engine::RoundHalfEvenToInt(draw), 0, kScolds - 1);
}

}  // namespace game
