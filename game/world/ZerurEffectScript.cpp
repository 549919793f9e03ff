#include "game/world/ZerurEffectScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Wiring.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {

/// The share of its own top speed a swept character keeps walking with.
constexpr float kOwnShareWhenSwept = 0.1f;

}  // namespace

void ZerurEffectScript::Inspect(engine::Inspector& in) {
    in.Field("agent", agent);
    in.Field("otherVelocity", otherVelocity);
    in.Field("inZerur", inZerur);
    in.Field("failSave", failSave);
}

void ZerurEffectScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
}

void ZerurEffectScript::Update() {
    if (inZerur && Wired(*this, agent, "agent")) agent->SetVelocity(otherVelocity);
    if (failSave > 0.0f) {
        failSave -= context().time.deltaTime();
    } else {
        inZerur = false;
    }
}

void ZerurEffectScript::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag("ZERUR")) {
        PushedBySpray(other);
    } else if (other.gameObject().name == "Dizez Ezodu") {
        PushedBySweeper(other);
    }
}

void ZerurEffectScript::OnTriggerExit(engine::Collider& /*other*/) {
    // Whichever collider it was.
    inZerur = false;
}

void ZerurEffectScript::PushedBySpray(const engine::Collider& spray) {
    const auto* body = spray.gameObject().GetComponent<engine::Rigidbody>();
    Push(body != nullptr ? body->velocity : engine::Vec3{0.0f});
}

void ZerurEffectScript::PushedBySweeper(const engine::Collider& sweeper) {
    const auto* broom = sweeper.gameObject().GetComponent<engine::NavMeshAgent>();
    const float ownSpeed = agent ? agent->speed : 0.0f;
    const engine::Vec3 carried = broom != nullptr ? broom->velocity() : engine::Vec3{0.0f};
    Push(transform().forward() * ownSpeed * kOwnShareWhenSwept + carried);
}

void ZerurEffectScript::Push(engine::Vec3 velocity) {
    inZerur = true;
    otherVelocity = velocity;
    failSave = rules::sprayPushHold;
}

}  // namespace game
