/*
 * Drives a character that hides near the player, grows angry when watched and then hunts the
 * player down. FixedUpdate decides whether it is being watched, and Update turns that flag into
 * rising or falling anger. Until it is angry, Update only chooses whether its body shows;
 * afterwards it chases instead, and GiveLocation is ignored. Touching the player during the chase
 * runs the catch, which moves player and teacher and then has the game controller remove the
 * crafters. Nothing here sets `angry` back.
 */
#include "game/characters/CraftersScript.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Switches.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/sight/SightLine.h"

namespace game {

namespace {

/// Watched this long, it turns angry [s].
constexpr float kAngerToTurn = 1.0f;
/// The chase speeds up by this every second [units/s²].
constexpr float kChaseAcceleration = 60.0f;
/// A flee order keeps it shown this long [s].
constexpr float kFleeShowTime = 3.0f;
/// It shows itself near the end of its walk ...
constexpr float kNearDestination = 20.0f;

}  // namespace

void CraftersScript::Inspect(engine::Inspector& in) {
    in.Field("angry", angry);
    in.Field("gettingAngry", gettingAngry);
    in.Field("anger", anger);
    in.Field("forceShowTime", forceShowTime);
    in.Field("player", player);
    in.Field("cc", cc);
    in.Field("obrik", obrik);
    in.Field("obrikAgent", obrikAgent);
    in.Field("sprite", sprite);
    in.Field("gc", gc);
    in.Field("agent", agent);
    in.Field("craftersRenderer", craftersRenderer);
    in.Field("spriteImage", spriteImage);
    in.Field("angrySprite", angrySprite);
    in.Field("audioDevice", audioDevice);
    in.Field("aud_Intro", aud_Intro);
    in.Field("aud_Loop", aud_Loop);
    in.Operation("GiveLocation", this, &CraftersScript::GiveLocation);
    in.Operation("TargetPlayer", this, &CraftersScript::TargetPlayer);
}

void CraftersScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    Show(sprite, false);
}

void CraftersScript::FixedUpdate() {
    // Below the notebook count the flag is left as it is, so anger does not begin to grow.
    if (!Wired(*this, gc, "gc") || gc->notebooks < rules::storyNotebooks) return;
    gettingAngry = WatchedByPlayer();
}

// Needs a free line of sight, a renderer in view and a shown body all at once. While ShowWhenFar
// hides the body, anger therefore cannot build up.
bool CraftersScript::WatchedByPlayer() {
    if (!Wired(*this, player, "player")) return false;
    const engine::Vec3 from = transform().position();
    return SeesPlayer(context(), from + kEyeRaise, player->transform().position() - from) &&
           craftersRenderer && craftersRenderer->isVisible() && Shown(sprite);
}

void CraftersScript::Update() {
    const float dt = context().time.deltaTime();
    TickDown(forceShowTime, dt);
    GrowAnger(dt);
    // ShowWhenFar no longer runs once it is angry, so nothing here hides the body during the
    // chase.
    if (angry) {
        Chase(dt);
        return;
    }
    ShowWhenFar();
}

void CraftersScript::GrowAnger(float dt) {
    if (!gettingAngry) {
        TickDown(anger, dt);
        return;
    }
    anger += dt;
    // Anger may go on rising during the chase; the test of `angry` keeps the intro and the new
    // look to a single time.
    if (anger >= kAngerToTurn && !angry) TurnAngry();
}

void CraftersScript::TurnAngry() {
    angry = true;
    PlayOnce(aud_Intro);
    if (Wired(*this, spriteImage, "spriteImage")) spriteImage->sprite = angrySprite;
}

void CraftersScript::Chase(float dt) {
    // Scaled by the frame time, so the gain does not depend on the frame rate: a frame of 0.02 s
    // adds 1.2.
    if (Wired(*this, agent, "agent")) agent->speed += kChaseAcceleration * dt;
    // Set again in each frame because the player keeps moving.
    TargetPlayer();
    // The loop clip is a one-shot started anew when the source is no longer playing, not a looping
    // clip of the source.
    if (audioDevice && !audioDevice->isPlaying()) PlayOnce(aud_Loop);
}

void CraftersScript::ShowWhenFar() {
    // Returns without a report and leaves the body as it was, which is hidden since Start.
    if (!agent || !player) return;
    const engine::Vec3 here = transform().position();
    const bool nearDestination = glm::length(agent->destination() - here) <= kNearDestination;
    const bool playerFar =
        glm::length(player->transform().position() - here) >= rules::craftersShowDistance;
    // Being close to the destination is not enough while the player is near, but a running flee
    // time overrides both distances.
    Show(sprite, (nearDestination && playerFar) || forceShowTime > 0.0f);
}

void CraftersScript::GiveLocation(engine::Vec3 location, bool flee) {
    if (angry || !agent || !agent->isActiveAndEnabled()) return;
    agent->SetDestination(location);
    if (flee) forceShowTime = kFleeShowTime;
}

void CraftersScript::TargetPlayer() {
    if (Wired(*this, agent, "agent") && Wired(*this, player, "player")) {
        agent->SetDestination(player->transform().position());
    }
}

void CraftersScript::OnTriggerEnter(engine::Collider& other) {
    if (angry && other.gameObject().CompareTag("Player")) CarryOff();
}

void CraftersScript::CarryOff() {
    if (!Wired(*this, player, "player")) return;
    // Remembers whether the capsule was on, so that one already switched off stays off after the
    // move.
    const bool capsuleOn = Wired(*this, cc, "cc") && cc->enabled();
    if (capsuleOn) cc->SetEnabled(false);
    engine::Transform& body = player->transform();
    const engine::Vec3 drop = rules::crafterPlayerDrop;
    // Only x and z come from the fixed place; the player keeps its height.
    body.SetPosition({drop.x, body.position().y, drop.z});
    // The teacher must be in place before the player turns, because the turn reads the teacher's
    // new position.
    PlaceTeacher(rules::crafterTeacherDrop);
    TurnPlayerToTeacher();
    if (capsuleOn) cc->SetEnabled(true);
    // Kept last, as it takes the crafters out of the game.
    if (Wired(*this, gc, "gc")) gc->DespawnCrafters();
}

void CraftersScript::PlaceTeacher(engine::Vec3 drop) {
    if (!Wired(*this, obrik, "obrik")) return;
    engine::Transform& teacher = obrik->transform();
    const engine::Vec3 spot{drop.x, teacher.position().y, drop.z};
    // An empty agent counts as a failed warp, so the teacher still reaches the spot through its
    // transform.
    const bool warped = Wired(*this, obrikAgent, "obrikAgent") && obrikAgent->Warp(spot);
    // Off the navigation mesh it is simply put there.
    if (!warped) teacher.SetPosition(spot);
}

// Uses `player` unchecked and relies on the test in CarryOff. An empty `obrik` has already been
// reported by PlaceTeacher.
void CraftersScript::TurnPlayerToTeacher() {
    if (!obrik) return;
    engine::Transform& body = player->transform();
    const engine::Vec3 teacher = obrik->transform().position();
    // Aims at the teacher's x and z but at the player's own height, so the body turns without
    // tilting up or down.
    body.LookAt({teacher.x, body.position().y, teacher.z});
    // The player rebuilds its facing from its own rotation every frame: turn that too.
    if (auto* script = player->GetComponent<PlayerScript>()) {
        script->playerRotation = body.rotation();
    }
}

void CraftersScript::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Wired(*this, audioDevice, "audioDevice")) audioDevice->PlayOneShot(clip);
}

}  // namespace game
