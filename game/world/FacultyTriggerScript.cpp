#include "game/world/FacultyTriggerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/BoxCollider.h"
#include "game/Wiring.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {
/// As long as the player stays, plus this once they leave [s].
constexpr float kFacultyGuilt = 1.0f;
}  // namespace

void FacultyTriggerScript::Inspect(engine::Inspector& in) {
    in.Field("ps", ps);
    in.Field("hitBox", hitBox);
}

void FacultyTriggerScript::Start() {
    hitBox = gameObject().GetComponent<engine::BoxCollider>();
}

void FacultyTriggerScript::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !Wired(*this, ps, "ps")) return;
    ps->ResetGuilt("faculty", kFacultyGuilt);
}

}  // namespace game
