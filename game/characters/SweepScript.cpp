/*
 * Alternates between a random wait at home and an outing through the halls. The frame update runs
 * the wait down and starts the outing; physics steps then choose the next hall point at each stop,
 * counting them in `wanders`, until the limit sends the sweeper home. Going home draws the next
 * wait and resets the outing's state, which closes the loop.
 */
#include "game/characters/SweepScript.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {

// Bounds of the random wait, in seconds.
constexpr float kShortestWait = 120.0f;
constexpr float kLongestWait = 180.0f;
/// A new destination waits this long for the agent to get going [s].
constexpr float kWanderCoolDown = 1.0f;
/// Slower than this [units/s] counts as standing.
constexpr float kSweeperStandingSpeed = 0.1f;

}  // namespace

void SweepScript::Inspect(engine::Inspector& in) {
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("coolDown", coolDown);
    in.Field("waitTime", waitTime);
    in.Field("wanders", wanders);
    in.Field("active", active);
    in.Field("origin", origin);
    in.Field("aud_Sweep", aud_Sweep);
    in.Field("aud_Intro", aud_Intro);
    in.Field("agent", agent);
    in.Field("audioDevice", audioDevice);
    in.Operation("Wander", this, &SweepScript::Wander);
    in.Operation("GoHome", this, &SweepScript::GoHome);
}

void SweepScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    // Taken once, before any movement, because every outing ends at this point.
    origin = transform().position();
    waitTime = NewWait();
}

void SweepScript::Update() {
    const float dt = context().time.deltaTime();
    TickDown(coolDown, dt);
    // The wait is not refilled until GoHome, so during an outing it stays run out and `active` is
    // what prevents a second start.
    if (!TickDown(waitTime, dt) && !active) SetOut();
}

void SweepScript::SetOut() {
    active = true;
    // Reset before Wander, which counts itself, so an outing begins with `wanders` at 1.
    wanders = 0;
    Wander();
    PlayOnce(aud_Intro);
}

void SweepScript::FixedUpdate() {
    // `active` matters at home, where the sweeper also stands still with a count below the limit.
    // In an outing the count goes from 1 to 5 at successive stops, and the step after reaching 5
    // turns home.
    if (Stopped() && coolDown <= 0.0f && wanders < kWandersPerOuting && active) {
        Wander();
    } else if (wanders >= kWandersPerOuting) {
        GoHome();
    }
}

bool SweepScript::Stopped() const {
    return agent && glm::length(agent->velocity()) <= kSweeperStandingSpeed;
}

void SweepScript::Wander() {
    if (Wired(*this, wanderer, "wanderer")) wanderer->GetNewTargetHallway();
    if (Wired(*this, agent, "agent") && Wired(*this, wanderTarget, "wanderTarget")) {
        agent->SetDestination(wanderTarget->transform().position());
    }
    coolDown = kWanderCoolDown;
    ++wanders;
}

void SweepScript::GoHome() {
    if (Wired(*this, agent, "agent")) agent->SetDestination(origin);
    // The wait starts as it turns back, so the walk home is part of it.
    waitTime = NewWait();
    // Back under the limit, so that the next physics step does not call GoHome again and draw
    // another wait.
    wanders = 0;
    active = false;
}

void SweepScript::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    if (object.CompareTag("NPC") || object.CompareTag("Player")) PlayOnce(aud_Sweep);
}

void SweepScript::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Wired(*this, audioDevice, "audioDevice")) audioDevice->PlayOneShot(clip);
}

float SweepScript::NewWait() {
    return context().random.Range(kShortestWait, kLongestWait);
}

}  // namespace game
