#include "game/world/Script.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/Collider.h"

namespace game {

void Script::Inspect(engine::Inspector& in) {
    in.Field("audioDevice", audioDevice);
    in.Field("played", played);
}

void Script::OnTriggerEnter(engine::Collider& other) {
    // Recognised by name here, not by tag.
    if (other.gameObject().name != "Player" || played) return;
    if (audioDevice) audioDevice->Play();
    played = true;
}

void Script::Update() {
    if (played && !(audioDevice && audioDevice->isPlaying())) context().scenes.Quit();
}

}  // namespace game
