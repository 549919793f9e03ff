#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AlDevice;

/// A clip's samples uploaded to one device. Kept in `AudioClip::device`; freed with the clip,
/// or left to the device when that closed first.
class AlBuffer {
public:
    /// Null when the clip cannot be uploaded (no samples, more than two channels).
    static std::shared_ptr<AlBuffer> Upload(const std::shared_ptr<AlDevice>& device,
                                            const AudioClip& clip);

    AlBuffer(std::weak_ptr<AlDevice> device, unsigned id, std::size_t sampleCount);
    ~AlBuffer();
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    unsigned id() const { return id_; }
    /// Whether this upload still matches the clip on that device.
    bool Fits(const AlDevice& device, const AudioClip& clip) const;

private:
    std::weak_ptr<AlDevice> device_;
    unsigned id_;
    std::size_t sampleCount_;
};

}  // namespace engine
