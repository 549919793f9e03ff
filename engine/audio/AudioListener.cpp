/*
 * Registers the listener with the audio system the first time it is enabled and takes it out on
 * destruction; disabling leaves it registered.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"

namespace engine {

AudioListener::~AudioListener() {
    if (system_ != nullptr) system_->Unregister(*this);
}

void AudioListener::Inspect(Inspector& /*in*/) {}

void AudioListener::OnEnable() {
    if (system_ == nullptr) {
        system_ = context().audio;
        system_->Register(*this);
    }
}

}  // namespace engine
