/*
 * Plays a clip once per entry when the player holds fewer notebooks than the door's constant.
 */
#include "game/world/NeedMoreScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"
#include "game/control/GameControllerScript.h"

namespace game {

void NeedMoreScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("audioDevice", audioDevice);
    in.Field("obrikDoor", obrikDoor);
}

void NeedMoreScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !gc) return;
    // With the constant at 0, even a player with no notebooks gives 0 < 0, which is false.
    if (gc->notebooks < kRequiredNotebooks && audioDevice)
        audioDevice->PlayOneShot(obrikDoor, 1.0f);
}

}  // namespace game
