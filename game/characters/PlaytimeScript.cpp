#include "game/characters/PlaytimeScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Animator.h"
#include "game/Wiring.h"

namespace game {

void PlaytimeScript::Inspect(engine::Inspector& in) {
    in.Field("animator", animator);
    in.Field("playCool", playCool);
    in.Field("aud_Sad", aud_Sad);
    in.Field("audioDevice", audioDevice);
    in.Operation("Disappoint", this, &PlaytimeScript::Disappoint);
}

void PlaytimeScript::Start() {
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
}

void PlaytimeScript::Disappoint() {
    if (Wired(*this, animator, "animator")) animator->SetBool("disappointed", true);
    if (!Wired(*this, audioDevice, "audioDevice")) return;
    audioDevice->Stop();
    audioDevice->PlayOneShot(aud_Sad);
}

}  // namespace game
