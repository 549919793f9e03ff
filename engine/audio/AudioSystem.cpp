/*
 * Owns the output device and drives the registered sources. Each frame PollInput advances their
 * clocks, and Render later places the OpenAL listener and brings the device outputs in line.
 * Sources call back in when they start a sound: for a serial, for an output built on the clip's
 * cached upload, and to tell the start listeners. A null device_ means no sound, yet clocks,
 * claims and start reports work as usual. The source and listener pointers are not owned, so both
 * kinds must unregister before they die.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AlBuffer.h"
#include "engine/audio/AlDevice.h"
#include "engine/audio/AlSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSystem::AudioSystem(Context& context, AudioSettings settings)
    : context_(context), settings_(std::move(settings)) {
    // ClaimOneShot relies on a cap of at least 1: with 0 its loop would go on after the deque is
    // empty and call front() on nothing.
    settings_.oneShotVoiceCap = std::max(1, settings_.oneShotVoiceCap);
    if (settings_.nullDevice) return;
    std::string error;
    device_ = AlDevice::Open(settings_.deviceName, error);
    // A failed open is not an error for the game: device_ stays null, which the other methods take
    // as the null device.
    if (!device_) context_.log.Warning("audio: " + error + "; using the null device (no sound)");
}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system (declared before it); they must forget it, and their
    // device sources must go while the device is still open.
    for (AudioSource* s : sources_) s->DetachFromSystem();
    for (AudioListener* l : listeners_) l->DetachFromSystem();
}

void AudioSystem::SetMasterVolume(float v) {
    master_ = std::clamp(v, 0.0f, 1.0f);
}
void AudioSystem::SetMusicVolume(float v) {
    music_ = std::clamp(v, 0.0f, 1.0f);
}
void AudioSystem::SetEffectsVolume(float v) {
    effects_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSystem::SetVoiceVolume(float v) {
    voice_ = std::clamp(v, 0.0f, 1.0f);
}

float AudioSystem::GroupGain(AudioGroup group) const {
    // Master and group multiply: master 0.5 and music 0.4 give 0.2.
    switch (group) {
        case AudioGroup::Music:
            return master_ * music_;
        case AudioGroup::Voice:
            return master_ * voice_;
        case AudioGroup::Effects:
            break;
    }
    return master_ * effects_;
}

float AudioSystem::ClipGain(AudioGroup group, const AudioClip& clip) const {
    return GroupGain(clip.spoken ? AudioGroup::Voice : group);
}

int AudioSystem::deviceVoiceCount() const {
    int n = 0;
    for (const AudioSource* s : sources_) n += s->deviceVoiceCount();
    return n;
}

void AudioSystem::PollInput() {
    const double seconds = context_.time.unscaledDeltaTime();
    // A source may stop another from its callbacks some day; walk a snapshot.
    const std::vector<AudioSource*> snapshot = sources_;
    for (AudioSource* s : snapshot) {
        // Only the pointer is compared before the call, so a source destroyed during the walk is
        // skipped without being touched. One registered during the walk first advances in the next
        // frame.
        if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Advance(seconds);
    }
}

void AudioSystem::Render() {
    if (!device_) return;
    // Comes before the sources because it also makes the device current.
    SyncListener();
    const Vec3 listener = ListenerPosition();
    for (AudioSource* s : sources_) s->SyncOutput(listener);
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
    // ClaimOneShot follows the source pointer of every claim, so none may stay behind for a source
    // that is going away.
    std::erase_if(oneShots_, [&](const OneShotClaim& c) { return c.source == &source; });
}

int AudioSystem::AddSoundStartListener(SoundStartListener listener) {
    startListeners_.emplace_back(++nextListenerHandle_, std::move(listener));
    return nextListenerHandle_;
}

void AudioSystem::RemoveSoundStartListener(int handle) {
    std::erase_if(startListeners_, [handle](const auto& entry) { return entry.first == handle; });
}

void AudioSystem::ReportStart(AudioSource& source, const AudioClip& clip, bool oneShot) const {
    const SoundStart start{clip, source, oneShot};
    for (const auto& entry : startListeners_) entry.second(start);
}

void AudioSystem::Register(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
        // Sorting by creation keeps the choice of the first active listener independent of the
        // order in which they were enabled.
        std::sort(listeners_.begin(), listeners_.end(), [](const auto* a, const auto* b) {
            return a->creationIndex() < b->creationIndex();
        });
    }
}

void AudioSystem::Unregister(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

std::uint64_t AudioSystem::ClaimOneShot(AudioSource& source) {
    // One-shots that ended or were stopped leave their claims behind; they are cleared here first,
    // so only live sounds count against the cap. With a cap of 32 and 32 live, the oldest is cut
    // and the new claim makes 32 again.
    std::erase_if(oneShots_, [](const OneShotClaim& c) { return !c.source->HasOneShot(c.serial); });
    while (static_cast<int>(oneShots_.size()) >= settings_.oneShotVoiceCap) {
        // A copy, since pop_front destroys the entry before its source is called.
        const OneShotClaim oldest = oneShots_.front();
        oneShots_.pop_front();
        oldest.source->CutOneShot(oldest.serial);
    }
    const std::uint64_t serial = NextSerial();
    // The source does not hold this serial yet. It must store the voice before the next claim is
    // made, or the clean-up above drops this one.
    oneShots_.push_back({&source, serial});
    return serial;
}

std::unique_ptr<AlSource> AudioSystem::OpenOutput(AudioClip& clip) {
    if (!device_) return nullptr;
    // The clip keeps its upload as shared_ptr<void>, which carries no type, so nothing but an
    // AlBuffer may be stored there.
    auto buffer = std::static_pointer_cast<AlBuffer>(clip.device);
    // An upload that does not fit this device and clip is replaced. If the new upload fails,
    // clip.device is left as it was and the next play tries again.
    if (!buffer || !buffer->Fits(*device_, clip)) {
        buffer = AlBuffer::Upload(device_, clip);
        if (!buffer) return nullptr;
        clip.device = buffer;
    }
    auto output = AlSource::Create(device_);
    if (output) output->SetBuffer(std::move(buffer));
    return output;
}

Vec3 AudioSystem::ListenerPosition() const {
    for (const AudioListener* l : listeners_) {
        if (l->isActiveAndEnabled()) return l->transform().position();
    }
    // The same origin that SyncListener sets when no listener is active, so sources are blended
    // towards the point the device hears from.
    return Vec3(0.0f);
}

void AudioSystem::SyncListener() const {
    // Needs an open device; Render checks for that before calling.
    device_->MakeCurrent();
    for (const AudioListener* l : listeners_) {
        if (!l->isActiveAndEnabled()) continue;
        const Transform& t = l->transform();
        const Vec3 p = t.position();
        const Vec3 f = t.forward();
        const Vec3 u = t.up();
        // OpenAL's axes are right-handed: flip z.
        const ALfloat orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
        alListener3f(AL_POSITION, p.x, p.y, -p.z);
        alListenerfv(AL_ORIENTATION, orientation);
        return;
    }
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
}

}  // namespace engine
