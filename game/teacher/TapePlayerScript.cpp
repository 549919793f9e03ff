/*
 * Plays the tape and starts the teacher's deafness in Play, then keeps the sound in step with the
 * game's clock in Update. The teacher's antiHearingTime is the shared state that decides whether a
 * held tape may go on.
 */
#include "game/teacher/TapePlayerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/teacher/ObrikScript.h"

namespace game {

namespace {
constexpr float kDeafSeconds = 30.0f;
}  // namespace

void TapePlayerScript::Inspect(engine::Inspector& in) {
    in.Field("closedSprite", closedSprite);
    in.Field("sprite", sprite);
    in.Field("obrik", obrik);
    in.Field("audioDevice", audioDevice);
    in.Operation("Play", this, &TapePlayerScript::Play);
}

void TapePlayerScript::Start() {
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
}

void TapePlayerScript::Update() {
    if (!audioDevice) return;
    const float timeScale = context().time.timeScale;
    // Audio runs on real time, so the tape is held by hand while the game stands still.
    if (audioDevice->isPlaying() && timeScale == 0.0f) {
        audioDevice->Pause();
    } else if (timeScale > 0.0f && obrik && obrik->antiHearingTime > 0.0f) {
        // A tape held when no deafness is left stays paused.
        audioDevice->UnPause();
    }
}

void TapePlayerScript::Play() {
    if (sprite) sprite->sprite = closedSprite;
    if (audioDevice) audioDevice->Play();
    // An inactive or disabled teacher is not deafened, though the sprite changes and the tape
    // plays all the same.
    if (obrik && obrik->isActiveAndEnabled()) obrik->ActivateAntiHearing(kDeafSeconds);
}

}  // namespace game
