#include "game/world/StartTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"

namespace game {

void StartTrigger::Inspect(engine::Inspector& in) {
    in.Field("isStarted", isStarted);
    in.Field("obrikRunning", obrikRunning);
    in.Field("audioDevice", audioDevice);
    in.Field("obrikStarted", obrikStarted);
    in.Field("otherOne", otherOne);
}

void StartTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isStarted) return;
    isStarted = true;
    if (otherOne) otherOne->isStarted = true;
    if (audioDevice) audioDevice->PlayOneShot(obrikStarted);
    if (obrikRunning) obrikRunning->SetActive(true);
}

}  // namespace game
