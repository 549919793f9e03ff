/*
 * Runs two countdowns side by side from the start, one to the ring and one to removal. The
 * lifetime is not counted from the ring, so an alarm raised early leaves the removal time
 * unchanged. `rang` keeps the countdown from ringing again after that.
 */
#include "game/teacher/AlarmClockScript.h"
#include "game/rules/GameRules.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TellTeacher.h"

namespace game {

namespace {
constexpr float kSecondsToRing = 30.0f;
constexpr float kSecondsToLive = 35.0f;
}  // namespace

void AlarmClockScript::Inspect(engine::Inspector& in) {
    in.Field("timeLeft", timeLeft);
    in.Field("lifeSpan", lifeSpan);
    in.Field("rang", rang);
    in.Field("obrik", obrik);
    in.Field("ring", ring);
    in.Field("audioDevice", audioDevice);
    in.Field("face", face);
    in.Field("ringing", ringing);
    in.Operation("Alarm", this, &AlarmClockScript::Alarm);
}

void AlarmClockScript::Start() {
    timeLeft = kSecondsToRing;
    lifeSpan = kSecondsToLive;
}

void AlarmClockScript::Update() {
    const float dt = context().time.deltaTime();
    if (timeLeft >= 0.0f) {
        timeLeft -= dt;
    } else if (!rang) {
        // Reached on the update after the countdown drops below zero: 0.1 left and a step of 0.25
        // leave -0.15, and the next update rings.
        Alarm();
    }
    if (lifeSpan >= 0.0f) {
        lifeSpan -= dt;
    } else {
        context().world.Destroy(gameObject());
    }
}

void AlarmClockScript::Alarm() {
    rang = true;
    TellTeacher(obrik, transform().position(), rules::alarmNoise);
    if (face && ringing) face->sprite = ringing;
    // The teacher has been told by now, so a clock without an audio source still does that part.
    if (!audioDevice) return;
    audioDevice->clip = ring;
    audioDevice->loop = false;
    audioDevice->Play();
}

}  // namespace game
