/*
 * Plays a random ambient clip now and then: PlayAudio makes a draw, and PlayAudioFor moves the
 * object to aiLocation and plays only if that draw rounds to 0.
 */
#include "game/world/AmbienceScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"

namespace game {

namespace {
constexpr float kLargestDraw = 49.0f;
}  // namespace

void AmbienceScript::Inspect(engine::Inspector& in) {
    in.Field("aiLocation", aiLocation);
    in.Field("sounds", sounds);
    in.Field("audioDevice", audioDevice);
    in.Operation("PlayAudio", this, &AmbienceScript::PlayAudio);
}

void AmbienceScript::PlayAudio() {
    PlayAudioFor(context().random.Range(0.0f, kLargestDraw));
}

void AmbienceScript::PlayAudioFor(float draw) {
    // Draws from 0 to 0.5 pass, as a half rounds to the even 0; that is 0.5 of a range of 49.
    if (engine::RoundHalfEvenToInt(draw) != 0) return;
    if (!audioDevice || audioDevice->isPlaying() || sounds.empty()) return;
    if (aiLocation) transform().SetPosition(aiLocation->transform().position());
    // The empty check above keeps size() - 1 from wrapping around. With 3 clips, last is 2 and the
    // index is 0, 1 or 2.
    const float last = static_cast<float>(sounds.size() - 1);
    const int index = engine::RoundHalfEvenToInt(context().random.Range(0.0f, last));
    audioDevice->PlayOneShot(sounds[static_cast<std::size_t>(index)]);
}

}  // namespace game
