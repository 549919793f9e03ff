/*
 * Copies the stored comfort settings into the camera and the audio system, once at the start and
 * again on every update.
 */
#include "game/control/ComfortSettingsScript.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "game/menus/GameSettings.h"

namespace game {

void ComfortSettingsScript::Inspect(engine::Inspector& in) {
    in.Field("camera", camera);
}

void ComfortSettingsScript::Apply() {
    const GameSettings settings(*context().settings);
    // The camera may be absent; the volumes below are applied all the same.
    if (engine::Camera* view = camera.get()) view->fieldOfView = settings.fieldOfView();
    engine::AudioSystem& audio = *context().audio;
    audio.SetMasterVolume(settings.masterVolume());
    audio.SetMusicVolume(settings.musicVolume());
    audio.SetEffectsVolume(settings.effectsVolume());
    audio.SetVoiceVolume(settings.voiceVolume());
}

}  // namespace game
