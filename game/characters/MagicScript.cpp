#include "game/characters/MagicScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Wiring.h"
#include "game/player/PlayerScript.h"

namespace game {

void MagicScript::Inspect(engine::Inspector& in) {
    in.Field("speed", speed);
    in.Field("lifeSpan", lifeSpan);
    in.Field("rb", rb);
    in.Field("playerScrpt", playerScrpt);
}

void MagicScript::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    Fly();
    lifeSpan = kLifeSeconds;
}

void MagicScript::Update() {
    // Set again each frame: nothing may bend its flight for long.
    Fly();
    lifeSpan -= context().time.deltaTime();
    if (lifeSpan < 0.0f) Vanish();
}

void MagicScript::Fly() {
    if (rb) rb->velocity = transform().forward() * speed;
}

void MagicScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Vanish();
    if (Wired(*this, playerScrpt, "playerScrpt")) playerScrpt->GoToDetention();
}

void MagicScript::Vanish() {
    context().world.Destroy(gameObject());
}

}  // namespace game
