/*
 * Opens an OpenAL device, gives it a context and releases both in order. Open holds each handle in
 * a smart pointer from the start, so an early return closes what was already opened. AL calls need
 * MakeCurrent first, because the current context is shared by the whole process.
 */
#include "engine/audio/AlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

void AlcDeviceCloser::operator()(ALCdevice_struct* device) const {
    alcCloseDevice(device);
}

void AlcContextDestroyer::operator()(ALCcontext_struct* context) const {
    // A context must not be current when it is destroyed.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

std::shared_ptr<AlDevice> AlDevice::Open(const std::string& deviceName, std::string& error) {
    AlcDevicePtr device(alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str()));
    if (!device) {
        error = deviceName.empty() ? "the default audio device did not open"
                                   : "the audio device \"" + deviceName + "\" did not open";
        return nullptr;
    }
    AlcContextPtr context(alcCreateContext(device.get(), nullptr));
    if (!context) {
        error = "the audio device opened but refused a context";
        return nullptr;
    }
    auto opened = std::make_shared<AlDevice>(std::move(device), std::move(context));
    // The distance model belongs to the context, so this one must be current before it is set.
    opened->MakeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return opened;
}

AlDevice::AlDevice(AlcDevicePtr device, AlcContextPtr context)
    : device_(std::move(device)), context_(std::move(context)) {}

AlDevice::~AlDevice() {
    // The context goes before the device it lives on.
    context_.reset();
    device_.reset();
}

void AlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

std::string AlDevice::name() const {
    const ALCchar* n = alcGetString(device_.get(), ALC_DEVICE_SPECIFIER);
    // A std::string cannot be built from a null pointer.
    return n != nullptr ? n : "";
}

}  // namespace engine
