/*
 * Drives one OpenAL source through a weak handle to its device. The operations ask Current()
 * first, which also makes the device's context current; once the device is gone they do nothing.
 * buffer_ shares ownership of the attached buffer, so it stays alive while the source uses it.
 */
#include "engine/audio/AlSource.h"

#include <AL/al.h>

#include "engine/audio/AlBuffer.h"
#include "engine/audio/AlDevice.h"

namespace engine {

std::unique_ptr<AlSource> AlSource::Create(const std::shared_ptr<AlDevice>& device) {
    device->MakeCurrent();
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return std::make_unique<AlSource>(device, id);
}

AlSource::AlSource(std::weak_ptr<AlDevice> device, unsigned id)
    : device_(std::move(device)), id_(id) {}

AlSource::~AlSource() {
    if (!Current()) return;
    ALuint id = id_;
    alSourceStop(id);
    // OpenAL refuses to delete a buffer still attached to a source, and buffer_ is released right
    // after this body.
    alSourcei(id, AL_BUFFER, 0);
    alDeleteSources(1, &id);
}

bool AlSource::Current() const {
    auto device = device_.lock();
    if (!device) return false;
    device->MakeCurrent();
    return true;
}

void AlSource::SetBuffer(std::shared_ptr<AlBuffer> buffer) {
    if (!Current()) return;
    // The buffer of a playing source cannot be changed.
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, buffer ? static_cast<ALint>(buffer->id()) : 0);
    // The old buffer is let go after the source has dropped it, for the same reason as in the
    // destructor.
    buffer_ = std::move(buffer);
}

void AlSource::SetGain(float gain) {
    if (Current()) alSourcef(id_, AL_GAIN, gain);
}

void AlSource::SetPitch(float pitch) {
    if (Current() && pitch > 0.0f) alSourcef(id_, AL_PITCH, pitch);
}

void AlSource::SetLooping(bool loop) {
    if (Current()) alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlSource::SetPosition(Vec3 p) {
    // Flipping z changes handedness: (1, 2, 3) goes out as (1, 2, -3).
    if (Current()) alSource3f(id_, AL_POSITION, p.x, p.y, -p.z);
}

void AlSource::SetDistances(float minDistance, float maxDistance) {
    if (!Current()) return;
    alSourcef(id_, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(id_, AL_MAX_DISTANCE, maxDistance);
}

void AlSource::PlayFrom(float offsetSeconds) {
    if (!Current()) return;
    // On a source that is not playing, the offset takes effect at the next play, so it is set
    // first.
    alSourcef(id_, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(id_);
}

void AlSource::Pause() {
    if (Current()) alSourcePause(id_);
}

void AlSource::Stop() {
    if (Current()) alSourceStop(id_);
}

}  // namespace engine
