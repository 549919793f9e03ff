/*
 * Steers one character between roaming the halls, chasing the player and standing aside during the
 * rope game. Each physics step picks one of these. While the player's rope flag is up, it holds
 * still and keeps refilling the rest time, otherwise it looks for the player and chooses a
 * destination. The frame update runs the two countdowns that those choices read. Wandering and
 * targeting both write the agent's destination and speed, so whichever ran last decides the
 * movement.
 */
#include "game/characters/PlaytimeScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/sight/SightLine.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {
// After a new destination the agent is still nearly at rest; without this wait the next physics
// step would take that for an arrival and pick again.
constexpr float kWanderCoolDown = 1.0f;
// Refreshed at each sighting, so losing the player for less than this leaves the chase running to
// the last known position.
constexpr float kSightCoolDown = 0.2f;
/// At or below this speed Vureruvi has arrived, or is stuck [units/s].
constexpr const char* kDisappointed = "disappointed";
}  // namespace

void PlaytimeScript::Inspect(engine::Inspector& in) {
    in.Field("db", db);
    in.Field("playerSeen", playerSeen);
    in.Field("disappointed", disappointed);
    in.Field("audVal", audVal);
    in.Field("animator", animator);
    in.Field("player", player);
    in.Field("ps", ps);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("coolDown", coolDown);
    in.Field("playCool", playCool);
    in.Field("playerSpotted", playerSpotted);
    in.Field("jumpRopeStarted", jumpRopeStarted);
    in.Field("agent", agent);
    in.Field("aud_Numbers", aud_Numbers);
    in.Field("aud_Random", aud_Random);
    in.Field("aud_Instrcutions", aud_Instrcutions);
    in.Field("aud_Oops", aud_Oops);
    in.Field("aud_LetsPlay", aud_LetsPlay);
    in.Field("aud_Congrats", aud_Congrats);
    in.Field("aud_ReadyGo", aud_ReadyGo);
    in.Field("aud_Sad", aud_Sad);
    in.Field("audioDevice", audioDevice);
    in.Operation("Wander", this, &PlaytimeScript::Wander);
    in.Operation("TargetPlayer", this, &PlaytimeScript::TargetPlayer);
    in.Operation("Disappoint", this, &PlaytimeScript::Disappoint);
}

// The agent has to be fetched before the first Wander, which needs it to set a destination.
void PlaytimeScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    Wander();
}

void PlaytimeScript::Update() {
    const float dt = context().time.deltaTime();
    TickDown(coolDown, dt);
    // The sadness lasts until the rest after the game is over.
    if (playCool >= 0.0f) {
        // May end just below zero, as when 0.01 less a frame of 0.02 gives -0.01. The branch for a
        // finished rest is then taken from the next frame on.
        playCool -= dt;
    } else if (animator && animator->GetBool(kDisappointed)) {
        playCool = 0.0f;
        animator->SetBool(kDisappointed, false);
    }
}

void PlaytimeScript::FixedUpdate() {
    // If `ps` is missing, no game can be noticed and the character goes on looking and roaming.
    if (Wired(*this, ps, "ps") && ps->jumpRope) {
        StandBackForTheGame();
        return;
    }
    LookAndMove();
}

void PlaytimeScript::StandBackForTheGame() {
    if (!jumpRopeStarted && Wired(*this, agent, "agent")) {
        const engine::Transform& body = transform();
        const engine::Vec3 back = body.position() - rules::vureruviStandBack * body.forward();
        // Off the navigation mesh the agent cannot warp; it is put there all the same.
        if (!agent->Warp(back)) transform().SetPosition(back);
    }
    // Set even when no agent was there to move, so the step back is tried once per game.
    // LookAndMove clears it in the first step without a game.
    jumpRopeStarted = true;
    if (agent) agent->speed = 0.0f;
    // Refilled in every step of the game, so the rest really starts counting when the game ends.
    playCool = rules::ropeCoolDown;
}

void PlaytimeScript::LookAndMove() {
    // The order matters: a sighting wins over everything, then a lost player, then an arrival.
    // Both wandering cases wait for `coolDown`, which TargetPlayer sets to 0.2 s and Wander to 1
    // s.
    if (SeesPlayer()) {
        playerSeen = true;
        TargetPlayer();
    } else if (playerSeen && coolDown <= 0.0f) {
        // A lost player is given up.
        playerSeen = false;
        Wander();
    } else if (agent && glm::length(agent->velocity()) <= rules::standingSpeed &&
               coolDown <= 0.0f) {
        Wander();
    }
    jumpRopeStarted = false;
}

bool PlaytimeScript::SeesPlayer() {
    if (playCool > 0.0f || !Wired(*this, player, "player")) return false;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 there = player->transform().position();
    // A player at exactly the sight distance still counts; farther away the sight line is not
    // tested at all.
    if (glm::distance(here, there) > rules::vureruviSight) return false;
    // The `game::` prefix is needed because this member hides the free function of the same name.
    return game::SeesPlayer(context(), here, there - here);
}

void PlaytimeScript::Wander() {
    // The picker moves the marker, so it has to run before the marker's position is read below.
    if (Wired(*this, wanderer, "wanderer")) wanderer->GetNewTargetHallway();
    if (Wired(*this, agent, "agent")) {
        if (Wired(*this, wanderTarget, "wanderTarget")) {
            agent->SetDestination(wanderTarget->transform().position());
        }
        agent->speed = rules::vureruviWanderSpeed;
    }
    // Only here is the call-out re-armed, so a player who slips out of sight briefly is not
    // greeted again until the chase is given up.
    playerSpotted = false;
    // Rounding gives only 0 or 1, both valid indexes for the two idle lines: 0.5 goes to 0 and 0.7
    // to 1. The draw is made even if a sound is playing and no line follows.
    audVal = engine::RoundHalfEvenToInt(context().random.Range(0.0f, 1.0f));
    if (audioDevice && !audioDevice->isPlaying()) {
        audioDevice->PlayOneShot(aud_Random[static_cast<std::size_t>(audVal)]);
    }
    coolDown = kWanderCoolDown;
}

void PlaytimeScript::TargetPlayer() {
    if (animator) animator->SetBool(kDisappointed, false);
    if (Wired(*this, agent, "agent") && Wired(*this, player, "player")) {
        agent->SetDestination(player->transform().position());
        // Also restores movement after a rope game, which left the speed at 0.
        agent->speed = rules::vureruviChaseSpeed;
    }
    coolDown = kSightCoolDown;
    if (!playerSpotted) {
        playerSpotted = true;
        Say(aud_LetsPlay, false);
    }
}

void PlaytimeScript::Disappoint() {
    // Cleared by Update once `playCool` has run below zero, or earlier by TargetPlayer.
    if (animator) animator->SetBool(kDisappointed, true);
    Say(aud_Sad, true);
}

void PlaytimeScript::Say(const std::shared_ptr<engine::AudioClip>& clip, bool cut) {
    if (!Wired(*this, audioDevice, "audioDevice")) return;
    if (cut) audioDevice->Stop();
    audioDevice->PlayOneShot(clip);
}

}  // namespace game
