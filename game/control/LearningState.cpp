/*
 * Opens and closes the learning state by switching the controller's flag, pointer, touch controls
 * and music together. HoldTime keeps the time scale at 0 between Activate and Deactivate.
 * Deactivate does not restart time itself; PauseState::HandleKeys does that.
 */
#include "game/control/LearningState.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/control/PointerLock.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {}  // namespace

void LearningState::Activate() {
    gc_.learningActive = true;
    PointerLock(gc_).Unlock();
    Show(gc_.Mobile, false);
    Stop(gc_.tutorObrik);
    // Once the hunt is on the school is silent, learning or not.
    if (!gc_.spoopMode) PlayLearningMusic();
}

void LearningState::Deactivate(engine::Ref<engine::GameObject> subject) {
    if (Wired(gc_, gc_.camera, "camera")) gc_.camera->cullingMask = gc_.cullingMask;
    gc_.learningActive = false;
    Show(gc_.Mobile, true);
    if (subject) gc_.context().world.Destroy(*subject);
    PointerLock(gc_).Lock();
    // Stamina is only raised here: a value above full is kept.
    if (Wired(gc_, gc_.player, "player") && gc_.player->stamina < rules::fullStamina) {
        gc_.player->stamina = rules::fullStamina;
    }
    if (!gc_.spoopMode) PlaySchoolMusic();
    // Comes after the school music because PlayEscapeMusic stops it again; in the other order both
    // would play.
    if (gc_.notebooks == rules::storyNotebooks && gc_.IsStory()) PlayEscapeMusic();
}

void LearningState::HoldTime() {
    // PauseState::HandleKeys sets the scale to 1 whenever the game is not paused, so in a learning
    // frame this has to run after it or in its place.
    if (gc_.TimeScale() != 0.0f) gc_.SetTimeScale(0.0f);
}

void LearningState::PlayLearningMusic() {
    Stop(gc_.schoolMusic);
    Play(gc_.learnMusic);
}

void LearningState::PlaySchoolMusic() {
    Play(gc_.schoolMusic);
    Stop(gc_.learnMusic);
}

void LearningState::PlayEscapeMusic() {
    if (engine::AudioSource* device = gc_.Device()) {
        device->PlayOneShot(gc_.aud_AllNotebooks, GameControllerScript::kLoudVolume);
    }
    Stop(gc_.schoolMusic);
    PlayLooped(gc_.audioDevice, gc_.aud_MusicEscape);
}

}  // namespace game
