/*
 * Runs an agent that roams until the player touches it, then carries the player to a randomly
 * drawn spot. The trigger starts the carrying, which stops the player's own walking and sets a
 * destination; LateUpdate then keeps the player on the agent, and FixedUpdate ends the carrying
 * once the spot is near. Letting go starts a block that Update counts down, and the trigger
 * ignores the player until it is over. `takingPlayerToSpot` and `coolingDown` tie these callbacks
 * together.
 */
#include "game/characters/AgentTest.h"

#include <glm/geometric.hpp>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/characters/Roaming.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {
// Within this of its spot it lets go [units].
constexpr float kSpotReach = 5.0f;
}  // namespace

void AgentTest::Inspect(engine::Inspector& in) {
    in.Field("player", player);
    in.Field("playerScript", playerScript);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("places", places);
    in.Field("coolDown", coolDown);
    in.Field("numberPoint", numberPoint);
    in.Field("coolingDown", coolingDown);
    in.Field("coolDownTimer", coolDownTimer);
    in.Field("takingPlayerToSpot", takingPlayerToSpot);
    in.Field("agent", agent);
    in.Operation("Wander", this, &AgentTest::Wander);
    in.Operation("GoToSpot", this, &AgentTest::GoToSpot);
}

void AgentTest::Start() {
    // The agent must be looked up before Wander, because Roam passes it on.
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    Wander();
}

void AgentTest::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || coolingDown) return;
    Grab();
}

void AgentTest::Grab() {
    takingPlayerToSpot = true;
    if (Wired(*this, playerScript, "playerScript")) {
        playerScript->walkSpeed = 0.0f;
        playerScript->runSpeed = 0.0f;
    }
    GoToSpot();
}

void AgentTest::GoToSpot() {
    if (places.empty()) {
        ReportUnwired(*this, "places");
        return;
    }
    // The result is used as an index unchecked, which relies on this Range leaving out its upper
    // bound: with 3 places it gives 0 to 2.
    const int spot = context().random.Range(0, static_cast<int>(places.size()));
    const auto& place = places[static_cast<std::size_t>(spot)];
    if (agent && Wired(*this, place, "places"))
        agent->SetDestination(place->transform().position());
    // Restarts the wait before a stop may give a new destination, so that roaming does not at once
    // replace the spot.
    coolDown = rules::retargetCoolDown;
    numberPoint = spot;
}

void AgentTest::LateUpdate() {
    if (!takingPlayerToSpot || !Wired(*this, player, "player")) return;
    const engine::Vec3 here = transform().position();
    engine::Transform& held = player->transform();
    // Only x and z follow the agent; the player keeps its own height.
    held.SetPosition({here.x, held.position().y, here.z});
}

void AgentTest::FixedUpdate() {
    Roam().Step();
    if (takingPlayerToSpot && AtSpot()) LetGo();
}

// An index outside `places` or an empty entry counts as not there. The distance is
// three-dimensional, so a difference in height uses up part of the reach.
bool AgentTest::AtSpot() const {
    if (numberPoint < 0 || static_cast<std::size_t>(numberPoint) >= places.size()) return false;
    const auto& place = places[static_cast<std::size_t>(numberPoint)];
    return place &&
           glm::distance(transform().position(), place->transform().position()) < kSpotReach;
}

void AgentTest::LetGo() {
    // The block begins before the player script is checked, so the agent lets go even when there
    // are no speeds to restore.
    coolingDown = true;
    takingPlayerToSpot = false;
    coolDownTimer = kBlockSeconds;
    if (!Wired(*this, playerScript, "playerScript")) return;
    // Whatever they were before the grab: a tied or slowed player walks off at the plain pace.
    playerScript->walkSpeed = rules::restoredWalkSpeed;
    playerScript->runSpeed = rules::restoredRunSpeed;
}

void AgentTest::Update() {
    const float dt = context().time.deltaTime();
    Roam().CountDown(dt);
    CountDownBlock(dt);
}

void AgentTest::CountDownBlock(float dt) {
    if (!coolingDown) return;
    // TickDown still returns true in the frame that reaches 0, so the block ends one frame later:
    // at 0.5 s a frame, 25 s take 50 frames and the 51st clears the flag.
    if (!TickDown(coolDownTimer, dt)) coolingDown = false;
}

void AgentTest::Wander() {
    Roam().Wander();
}

Roaming AgentTest::Roam() {
    // Built anew for each call, so nothing kept in the Roaming itself outlasts it.
    return Roaming{*this, wanderer, wanderTarget, agent, coolDown};
}

}  // namespace game
