/*
 * Makes a standing obstacle appear in the halls from time to time and take an item from the
 * player. Update drives the cycle: it counts the wait down, places the bully through Activate and
 * later sends it off through Reset, which draws the next wait. In between, FixedUpdate looks for
 * the player and renews `guilt`, while the trigger callbacks end the appearance early, after a
 * taken item or a punishment. `active` separates the two halves of the cycle, and Reset prepares
 * the fields for the next one.
 */
#include "game/characters/BullyScript.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "game/sight/SightLine.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {

// Bounds of the random wait between two appearances [s].
constexpr float kShortestWait = 60.0f;
constexpr float kLongestWait = 120.0f;
/// It may leave by itself after standing this long [s] ...
constexpr float kStandTime = 180.0f;
/// ... once the player is at least this far away [units].
constexpr float kLeaveDistance = 120.0f;
/// It sees the player up to this far [units].
constexpr float kSightDistance = 30.0f;
/// Each sight of the player counts as bullying for this long [s].
constexpr float kBullyingTime = 10.0f;
// Raises the start of the sight line above the bully's own position [units].
constexpr engine::Vec3 kBullyEyeRaise{0.0f, 4.0f, 0.0f};
/// Leaving sinks it this far under the floor, out of sight and out of the way.
constexpr engine::Vec3 kSink{0.0f, -20.0f, 0.0f};
/// Hall points drawn before a school without a far enough one is given up on for a second.
constexpr int kPlacementDraws = 200;
constexpr float kPlacementRetry = 1.0f;
// Compared with the whole name of the touching object, so renaming that object in a scene ends the
// punishment.
constexpr std::string_view kPrincipal = "Rizadorer ad uda Rizaz";

}  // namespace

void BullyScript::Inspect(engine::Inspector& in) {
    in.Field("player", player);
    in.Field("gc", gc);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("waitTime", waitTime);
    in.Field("activeTime", activeTime);
    in.Field("guilt", guilt);
    in.Field("active", active);
    in.Field("spoken", spoken);
    in.Field("audioDevice", audioDevice);
    in.Field("aud_Taunts", aud_Taunts);
    in.Field("aud_Thanks", aud_Thanks);
    in.Field("aud_Denied", aud_Denied);
    in.Operation("Activate", this, &BullyScript::Activate);
    in.Operation("Reset", this, &BullyScript::Reset);
}

void BullyScript::Start() {
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    waitTime = NewWait();
}

void BullyScript::Update() {
    const float dt = context().time.deltaTime();
    // TickDown stands first in the test, so the wait also runs while the bully is out, and
    // `active` keeps it from being placed again. When Activate returns for an empty reference, the
    // wait stays at or below 0 and the next frame tries again.
    if (!TickDown(waitTime, dt) && !active) Activate();
    if (active) {
        activeTime += dt;
        if (activeTime >= kStandTime && DistanceToPlayer() >= kLeaveDistance) Reset();
    }
    TickDown(guilt, dt);
}

void BullyScript::FixedUpdate() {
    if (!SeesPlayer()) return;
    if (!spoken) {
        PlayOneOf(aud_Taunts[0], aud_Taunts[1]);
        spoken = true;
    }
    // Renewed in each step that sees the player, so the time runs from the last sight, not the
    // first.
    guilt = kBullyingTime;
}

bool BullyScript::SeesPlayer() {
    if (!active || !Wired(*this, player, "player")) return false;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 toPlayer = player->transform().position() - from;
    // The `game::` is needed because the member of the same name hides the free function. Only the
    // start is raised; direction and length are taken from the unraised position.
    return game::SeesPlayer(context(), from + kBullyEyeRaise, toPlayer) &&
           glm::length(toPlayer) <= kSightDistance;
}

void BullyScript::Activate() {
    if (!Wired(*this, wanderer, "wanderer") || !Wired(*this, wanderTarget, "wanderTarget") ||
        !Wired(*this, player, "player")) {
        return;
    }
    // The loop moves the bully itself to each candidate, because DistanceToPlayer measures from
    // its transform. The old position is kept so that it can go back when all draws fail.
    const engine::Vec3 hidden = transform().position();
    for (int draw = 0; draw < kPlacementDraws; ++draw) {
        wanderer->GetNewTargetHallway();
        transform().SetPosition(wanderTarget->transform().position() +
                                engine::Vec3(0.0f, rules::bullyRaise, 0.0f));
        if (DistanceToPlayer() >= rules::bullyMinDistance) {
            active = true;
            return;
        }
    }
    transform().SetPosition(hidden);
    waitTime = kPlacementRetry;
    context().log.Warning(gameObject().name + ": no hall point lies 20 or more from the player");
}

void BullyScript::Reset() {
    // The sinking is relative, but Activate sets an absolute position, so it does not add up from
    // one appearance to the next.
    transform().SetPosition(transform().position() + kSink);
    // `guilt` is left to run out in Update: its 10 s are over well before the shortest wait of 60
    // s.
    waitTime = NewWait();
    active = false;
    spoken = false;
    activeTime = 0.0f;
}

void BullyScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !Wired(*this, gc, "gc")) return;
    const auto& slots = gc->item;
    if (slots[0] == 0 && slots[1] == 0 && slots[2] == 0) {
        // Empty pockets: it stays in the way until the player comes back with something.
        PlayOnce(aud_Denied);
        return;
    }
    TakeItem();
}

void BullyScript::OnTriggerStay(engine::Collider& other) {
    // Tested for as long as the contact lasts, so guilt that begins during a touch counts too.
    if (other.gameObject().name == kPrincipal && guilt > 0.0f) Reset();
}

void BullyScript::TakeItem() {
    gc->LoseItem(DrawFilledSlot());
    PlayOneOf(aud_Thanks[0], aud_Thanks[1]);
    Reset();
}

// Redraws until a filled slot comes up, so at least one must be filled or the loop would not end;
// OnTriggerEnter checks that before TakeItem. With only slots 0 and 1 filled, slot 1 is taken two
// times in three.
int BullyScript::DrawFilledSlot() {
    int slot = 0;
    do {
        slot = SlotFor(context().random.Range(0.0f, 2.0f));
    } while (gc->item[static_cast<std::size_t>(slot)] == 0);
    return slot;
}

int BullyScript::SlotFor(float draw) {
    // Draws up to 0.5 give slot 0 and draws from 1.5 give slot 2, since both halves round to the
    // even number.
    return engine::RoundHalfEvenToInt(draw);
}

float BullyScript::DistanceToPlayer() const {
    // Without a player the distance reads as 0, which fails both "far enough" tests: the bully is
    // neither placed nor leaves by itself.
    if (!player) return 0.0f;
    return glm::length(player->transform().position() - transform().position());
}

void BullyScript::PlayOneOf(const std::shared_ptr<engine::AudioClip>& first,
                            const std::shared_ptr<engine::AudioClip>& second) {
    PlayOnce(context().random.Range(0, 2) == 0 ? first : second);
}

void BullyScript::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Wired(*this, audioDevice, "audioDevice")) audioDevice->PlayOneShot(clip);
}

float BullyScript::NewWait() {
    return context().random.Range(kShortestWait, kLongestWait);
}

}  // namespace game
