#include "game/characters/HuggingScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/TickDown.h"

namespace game {

namespace {
// The toy is known by its object's name.
constexpr std::string_view kToyName = "1ro Vizur";
// Of its own velocity the body keeps this much under the push.
constexpr float kOwnShare = 0.1f;
}  // namespace

void HuggingScript::Inspect(engine::Inspector& in) {
    in.Field("rb", rb);
    in.Field("otherVelocity", otherVelocity);
    in.Field("inZerur", inZerur);
    in.Field("failSave", failSave);
}

void HuggingScript::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
}

void HuggingScript::Update() {
    if (!TickDown(failSave, context().time.deltaTime())) inZerur = false;
}

void HuggingScript::FixedUpdate() {
    if (inZerur && rb) rb->velocity = otherVelocity;
}

void HuggingScript::OnTriggerStay(engine::Collider& other) {
    engine::GameObject& toy = other.gameObject();
    if (toy.name != kToyName) return;
    const engine::NavMeshAgent* motor = toy.GetComponentInParent<engine::NavMeshAgent>();
    const engine::Vec3 own = rb ? rb->velocity : engine::Vec3{0.0f};
    inZerur = true;
    otherVelocity = kOwnShare * own + (motor ? motor->velocity() : engine::Vec3{0.0f});
    failSave = kHoldSeconds;
}

void HuggingScript::OnTriggerExit(engine::Collider& /*other*/) {
    inZerur = false;
}

}  // namespace game
