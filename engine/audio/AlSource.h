#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class AlBuffer;
class AlDevice;

/// One OpenAL source playing one buffer. Positions are in the game's left-handed world; the
/// conversion to OpenAL's right-handed axes happens here.
class AlSource {
public:
    /// Null when the device has no source left (the sound then plays silently).
    static std::unique_ptr<AlSource> Create(const std::shared_ptr<AlDevice>& device);

    AlSource(std::weak_ptr<AlDevice> device, unsigned id);
    ~AlSource();
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    void SetBuffer(std::shared_ptr<AlBuffer> buffer);
    void SetGain(float gain);
    /// [Limits: > 0] OpenAL takes no pitch of 0; the caller pauses instead.
    void SetPitch(float pitch);
    void SetLooping(bool loop);
    void SetPosition(Vec3 worldPosition);
    /// Distance attenuation: full volume up to `minDistance`, no further fall-off after `max`.
    void SetDistances(float minDistance, float maxDistance);
    /// Starts from `offsetSeconds` into the buffer.
    void PlayFrom(float offsetSeconds);
    void Pause();
    void Stop();

private:
    bool Current() const;

    std::weak_ptr<AlDevice> device_;
    std::shared_ptr<AlBuffer> buffer_;
    unsigned id_;
};

}  // namespace engine
