/*
 * Turns contacts with characters into flags and a timer on PlayerScript, then uses them to replace
 * the player's own displacement for the frame. An instance holds just a reference to the player,
 * so a fresh one can be made for each call while the state persists in PlayerScript. ContactStays
 * raises the push flags, Displacement reads them during the move, and CheckRopeHold and
 * CountDownContact run after it to end what is over.
 */
#include "game/player/PlayerEffects.h"

#include <string>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/characters/PlaytimeScript.h"
#include "game/player/CountDown.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {

constexpr float kRopeBreakDistance = 1.0f;
constexpr float kContactHold = 1.0f;
constexpr float kSweepSteering = 0.3f;
constexpr float kHugPush = 1.2f;
constexpr float kHugReach = 3.0f;
constexpr float kHuggerMinSpeed = 5.0f;

/// The velocity of the character's agent that pushes the player.
engine::Vec3 PushOf(const PlayerScript& player, const engine::Ref<engine::NavMeshAgent>& agent,
                    std::string_view field) {
    // An unwired agent counts as standing still, so it adds no push.
    return Wired(player, agent, field) ? agent->velocity() : engine::Vec3{0.0f};
}

}  // namespace

void PlayerEffects::TouchedByVureruvi() {
    if (player_.jumpRope || !Wired(player_, player_.playtime, "playtime")) return;
    if (player_.playtime->playCool <= 0.0f) StartRopeGame();
}

void PlayerEffects::StartRopeGame() {
    Show(player_.jumpRopeScreen, true);
    player_.jumpRope = true;
    player_.frozenPosition = player_.transform().position();
}

void PlayerEffects::EndRopeGame() {
    Show(player_.jumpRopeScreen, false);
    player_.jumpRope = false;
}

// Steering is blocked during the rope game, but Displacement tests the pushes first, so a sweeper
// or hugger can still drag the player away from `frozenPosition`.
void PlayerEffects::CheckRopeHold() {
    if (!player_.jumpRope) return;
    if (glm::distance(player_.transform().position(), player_.frozenPosition) >=
        kRopeBreakDistance) {
        EndRopeGame();
    }
}

void PlayerEffects::ActivateBoots() {
    player_.bootsActive = true;
    // A second pair starts a second timer; the first to finish takes them off.
    player_.StartCoroutine(TakeOffBoots(player_));
}

void PlayerEffects::ContactStays(const engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == "Dizez Ezodu") {
        player_.sweeping = true;
        player_.sweepingFailsave = kContactHold;
    } else if (name == "1ro Vizur") {
        // A slow or standing Zurud Uduve does not push.
        if (Wired(player_, player_.firstPrize, "firstPrize") &&
            glm::length(player_.firstPrize->velocity()) > kHuggerMinSpeed) {
            // Contact with a slow hugger neither raises nor clears this flag; an earlier hug then
            // ends through the timer or ContactEnds.
            player_.hugging = true;
            player_.sweepingFailsave = kContactHold;
        }
    }
}

void PlayerEffects::ContactEnds(const engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (name == "Dizez Ezodu") player_.sweeping = false;
    if (name == "1ro Vizur") player_.hugging = false;
}

// One timer serves both pushes, so contact with either character also prolongs the other's flag.
// It covers a contact that stops without reaching ContactEnds, which clears its flag at once.
void PlayerEffects::CountDownContact() {
    if (player_.sweepingFailsave > 0.0f) {
        player_.sweepingFailsave -= player_.context().time.deltaTime();
    } else {
        player_.sweeping = false;
        player_.hugging = false;
    }
}

// The order is the priority: sweeping, hugging, rope game, own steering. Boots skip both pushes
// but do not release the player from the rope.
engine::Vec3 PlayerEffects::Displacement(engine::Vec3 own) const {
    const float dt = player_.context().time.deltaTime();
    if (player_.sweeping && !player_.bootsActive) return Swept(own, dt);
    if (player_.hugging && !player_.bootsActive) return Hugged(own, dt);
    if (player_.jumpRope) return engine::Vec3{0.0f};
    return own;
}

// Rounding limits a level forward direction to eight headings: (0.7, 0.7) gives 3 units on both
// axes, while (0.3, 0.95) gives 0 and 3.
engine::Vec3 PlayerEffects::HugTarget(engine::Vec3 huggerPosition, engine::Vec3 huggerForward,
                                      float y) {
    return {huggerPosition.x + kHugReach * engine::RoundHalfEven(huggerForward.x), y,
            huggerPosition.z + kHugReach * engine::RoundHalfEven(huggerForward.z)};
}

engine::Vec3 PlayerEffects::Swept(engine::Vec3 own, float dt) const {
    // Carried along, keeping a little of its own steering.
    const engine::Vec3 carry = PushOf(player_, player_.gottaSweep, "gottaSweep");
    // `own` is already a distance for this frame, so only the velocity is multiplied by `dt`.
    return carry * dt + own * kSweepSteering;
}

// Once the hugger's transform is found, `own` is ignored and steering has no effect. A
// `principalBugFixer` of 0 cancels the whole displacement.
engine::Vec3 PlayerEffects::Hugged(engine::Vec3 own, float dt) const {
    if (!Wired(player_, player_.firstPrizeTransform, "firstPrizeTransform")) return own;
    const engine::Transform& hugger = player_.firstPrizeTransform->transform();
    const engine::Vec3 target = HugTarget(hugger.position(), hugger.forward(), player_.height);
    const engine::Vec3 push = PushOf(player_, player_.firstPrize, "firstPrize");
    // The offset is not scaled by time: the player is snapped onto the target each frame.
    return (push * kHugPush * dt + target - player_.transform().position()) *
           static_cast<float>(player_.principalBugFixer);
}

// Static and given the player, because the PlayerEffects object that starts it may be a temporary
// that is gone before the wait ends.
engine::Routine PlayerEffects::TakeOffBoots(PlayerScript& player) {
    co_await CountDown(player.context(), rules::bootsSeconds);
    player.bootsActive = false;
}

}  // namespace game
