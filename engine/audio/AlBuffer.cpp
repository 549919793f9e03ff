/*
 * Puts a clip's samples into an OpenAL buffer and deletes that buffer again at the end of its
 * life. The device is held weakly, so a buffer does not keep it open.
 */
#include "engine/audio/AlBuffer.h"

#include <AL/al.h>

#include "engine/audio/AlDevice.h"

namespace engine {

std::shared_ptr<AlBuffer> AlBuffer::Upload(const std::shared_ptr<AlDevice>& device,
                                           const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
    if (clip.channels != 1 && clip.channels != 2) return nullptr;
    device->MakeCurrent();
    // Clears an error left by earlier calls, which would otherwise be taken for a failure of
    // alGenBuffers.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    const ALenum format = clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(id, format, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    // Wrapped before the error check, so that on a failed upload the destructor deletes the id.
    auto buffer = std::make_shared<AlBuffer>(device, id, clip.samples.size());
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return buffer;
}

AlBuffer::AlBuffer(std::weak_ptr<AlDevice> device, unsigned id, std::size_t sampleCount)
    : device_(std::move(device)), id_(id), sampleCount_(sampleCount) {}

AlBuffer::~AlBuffer() {
    if (auto device = device_.lock()) {
        device->MakeCurrent();
        ALuint id = id_;
        alDeleteBuffers(1, &id);
    }
}

bool AlBuffer::Fits(const AlDevice& device, const AudioClip& clip) const {
    // A closed device locks to null, which cannot equal the address of `device`.
    auto owner = device_.lock();
    return owner.get() == &device && sampleCount_ == clip.samples.size();
}

}  // namespace engine
