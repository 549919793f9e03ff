#pragma once

#include <memory>
#include <string>

#include "engine/audio/AlHandles.h"

namespace engine {

/// An open OpenAL device with its one context. Buffers and sources keep a weak handle to it, so
/// they can outlive the device (a clip's upload does) without touching a closed device.
class AlDevice : public std::enable_shared_from_this<AlDevice> {
public:
    /// Opens the named device (empty: the default one); null with `error` set when it fails.
    static std::shared_ptr<AlDevice> Open(const std::string& deviceName, std::string& error);

    AlDevice(AlcDevicePtr device, AlcContextPtr context);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    /// Every AL call goes to the current context; several games may run side by side.
    void MakeCurrent() const;
    std::string name() const;

private:
    AlcDevicePtr device_;
    AlcContextPtr context_;
};

}  // namespace engine
