/*
 * Drives the hearing teacher on two clocks. Update counts the pause between slaps, the timers and
 * the endless-mode anger, and calls Move when a slap is due; FixedUpdate spends the burst that
 * Move filled and looks for the player. Where to go and when to move are separate: Wander,
 * TargetPlayer and Hear only set the agent's destination, while FixedUpdate switches its speed on
 * and off. Anger reaches the movement through obrikWait, which the next Move reads.
 */
#include "game/teacher/ObrikScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Animator.h"
#include "game/rules/GameRules.h"
#include "game/sight/SightLine.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {
constexpr float kTempAngerDecay = 0.02f;  // per second
constexpr float kLeastAnger = 0.5f;
constexpr float kLongestWait = 3.0f;
// Within 0.00001 units of the last slap's place counts as not having moved.
constexpr float kStillSquared = 1e-10f;
// Long enough to feel, short enough to stay one thump per slap.
constexpr float kRumbleSeconds = 0.15f;
}  // namespace

void ObrikScript::Inspect(engine::Inspector& in) {
    in.Field("db", db);
    in.Field("baseTime", baseTime);
    in.Field("speed", speed);
    in.Field("timeToMove", timeToMove);
    in.Field("obrikAnger", obrikAnger);
    in.Field("obrikTempAnger", obrikTempAnger);
    in.Field("obrikWait", obrikWait);
    in.Field("obrikSpeedScale", obrikSpeedScale);
    in.Field("moveFrames", moveFrames);
    in.Field("currentPriority", currentPriority);
    in.Field("antiHearing", antiHearing);
    in.Field("antiHearingTime", antiHearingTime);
    in.Field("vibrationDistance", vibrationDistance);
    in.Field("angerRate", angerRate);
    in.Field("angerRateRate", angerRateRate);
    in.Field("angerFrequency", angerFrequency);
    in.Field("timeToAnger", timeToAnger);
    in.Field("endless", endless);
    in.Field("player", player);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("obrikAudio", obrikAudio);
    in.Field("slap", slap);
    in.Field("speech", speech);
    in.Field("obrikAnimator", obrikAnimator);
    in.Field("coolDown", coolDown);
    in.Field("previous", previous);
    in.Field("rumble", rumble);
    in.Field("agent", agent);
    in.Operation("Hear", this, &ObrikScript::Hear);
    in.Operation("GetAngry", this, &ObrikScript::GetAngry);
    in.Operation("GetTempAngry", this, &ObrikScript::GetTempAngry);
    in.Operation("ActivateAntiHearing", this, &ObrikScript::ActivateAntiHearing);
    in.Operation("Wander", this, &ObrikScript::Wander);
    in.Operation("TargetPlayer", this, &ObrikScript::TargetPlayer);
    in.Operation("Move", this, &ObrikScript::Move);
}

void ObrikScript::Start() {
    obrikAudio = gameObject().GetComponent<engine::AudioSource>();
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    timeToMove = baseTime;
    Wander();
    const engine::PrefsStore* prefs = context().prefs;
    rumble = prefs->GetInt("Rumble", 0) == 1;
}

// The slap comes in the Update after the one that used up the timer. If temporary anger brings the
// pause to zero or below, the next Update slaps again.
void ObrikScript::Update() {
    const float dt = context().time.deltaTime();
    if (timeToMove > 0.0f) {
        timeToMove -= dt;
    } else {
        Move();
    }
    CountDown(dt);
    if (endless) AngerTick(dt);
}

// Temporary anger falls by 0.02 per second, so 0.5 lasts 25 s; a negative value is set to 0 here.
// Deafness holds only while antiHearingTime is positive, so setting antiHearing alone would be
// undone by the next Update.
void ObrikScript::CountDown(float dt) {
    if (coolDown > 0.0f) coolDown -= dt;
    if (obrikTempAnger > 0.0f) {
        obrikTempAnger -= kTempAngerDecay * dt;
    } else {
        obrikTempAnger = 0.0f;
    }
    if (antiHearingTime > 0.0f) {
        antiHearingTime -= dt;
    } else {
        antiHearing = false;
    }
}

void ObrikScript::AngerTick(float dt) {
    if (timeToAnger > 0.0f) {
        timeToAnger -= dt;
        return;
    }
    timeToAnger = angerFrequency;
    GetAngry(angerRate);
    angerRate += angerRateRate;
}

void ObrikScript::FixedUpdate() {
    // The burst is counted in physics steps, so a slap moves the same distance at any frame
    // rate; a stopped agent keeps its destination.
    if (moveFrames > 0.0f) {
        // Starting from 10, ten steps run at full speed and the eleventh sets the speed to 0,
        // unless another slap refills the count first.
        moveFrames -= 1.0f;
        if (agent) agent->speed = speed;
    } else if (agent) {
        agent->speed = 0.0f;
    }
    Look();
}

void ObrikScript::Look() {
    if (!player) {
        db = false;
        return;
    }
    const engine::Vec3 here = transform().position();
    // The direction is taken between the two unraised positions, so the ray runs parallel to the
    // line between them, lifted by kEyeRaise.
    db = SeesPlayer(context(), here + kEyeRaise, player->transform().position() - here);
    // Repeated every physics step while the player is seen, so sight takes the destination back
    // from any noise heard in between.
    if (db) TargetPlayer();
}

void ObrikScript::Move() {
    // Not having moved since the last slap means the teacher has arrived or is stuck, so it picks
    // a new point; coolDown gives a fresh target time to take effect. This must come before
    // previous is overwritten below.
    if (coolDown < 0.0f && StandsWhereItSlapped()) Wander();
    moveFrames = kBurstSteps;
    timeToMove = obrikWait - obrikTempAnger;
    previous = transform().position();
    if (obrikAudio && slap) obrikAudio->PlayOneShot(slap);
    if (obrikAnimator) obrikAnimator->SetTrigger("slap");
    RumbleNearPlayer();
}

bool ObrikScript::StandsWhereItSlapped() const {
    const engine::Vec3 moved = transform().position() - previous;
    return glm::dot(moved, moved) < kStillSquared;
}

// Strength falls in a straight line with distance: at 5 units with a vibrationDistance of 20 it is
// 1 - 5/20 = 0.75. The early return also keeps a zero vibrationDistance out of the division.
void ObrikScript::RumbleNearPlayer() {
    engine::Input* input = context().input;
    if (!rumble || !player || vibrationDistance <= 0.0f) return;
    const float distance = glm::distance(player->transform().position(), transform().position());
    if (distance >= vibrationDistance) return;
    const float strength = 1.0f - distance / vibrationDistance;
    input->Rumble(strength, strength, kRumbleSeconds);
}

// The picker has to move the marker before its position is read, or the agent would head for the
// old point. Priority 0 lets go of the noise followed so far.
void ObrikScript::Wander() {
    if (wanderer) wanderer->GetNewTarget();
    if (agent && wanderTarget) agent->SetDestination(wanderTarget->transform().position());
    coolDown = rules::retargetCoolDown;
    currentPriority = 0.0f;
}

void ObrikScript::TargetPlayer() {
    if (agent && player) agent->SetDestination(player->transform().position());
    coolDown = rules::retargetCoolDown;
    currentPriority = 0.0f;
}

// A tie goes to the newer noise: while following priority 3, a 2 is ignored and another 3 takes
// over.
void ObrikScript::Hear(engine::Vec3 soundLocation, float priority) {
    if (antiHearing || priority < currentPriority) return;
    if (agent) agent->SetDestination(soundLocation);
    currentPriority = priority;
}

// With obrikSpeedScale at 1, anger 1 gives 3 - 3/3 = 2 s and anger 4 gives 3 - 12/6 = 1 s. With a
// positive scale the pause nears 0 without reaching it. A countdown already running is not
// changed.
void ObrikScript::GetAngry(float value) {
    obrikAnger = std::max(obrikAnger + value, kLeastAnger);
    obrikWait = kLongestWait - (kLongestWait * obrikAnger) / (obrikAnger + 2.0f / obrikSpeedScale);
}

void ObrikScript::GetTempAngry(float value) {
    obrikTempAnger += value;
}

// Wandering first drops the noise being followed. A second call replaces the time left instead of
// adding to it, and sight still works meanwhile.
void ObrikScript::ActivateAntiHearing(float t) {
    Wander();
    antiHearing = true;
    antiHearingTime = t;
}

}  // namespace game
