#include "game/world/ZerurSparyScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Rigidbody.h"
#include "game/Wiring.h"
#include "game/rules/GameRules.h"

namespace game {

void ZerurSparyScript::Inspect(engine::Inspector& in) {
    in.Field("speed", speed);
    in.Field("lifeSpan", lifeSpan);
    in.Field("rb", rb);
}

void ZerurSparyScript::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    Fly();
    lifeSpan = rules::sprayLifeSeconds;
}

void ZerurSparyScript::Update() {
    // It never slows or turns.
    Fly();
    lifeSpan -= context().time.deltaTime();
    if (lifeSpan < 0.0f) context().world.Destroy(gameObject());
}

void ZerurSparyScript::Fly() {
    if (Wired(*this, rb, "rb")) rb->velocity = transform().forward() * speed;
}

}  // namespace game
