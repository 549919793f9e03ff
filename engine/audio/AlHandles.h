/*
 * Owning handles that close an OpenAL device or destroy a context when they are dropped, declared
 * without pulling in the OpenAL headers.
 */
#pragma once

#include <memory>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

struct AlcDeviceCloser {
    void operator()(ALCdevice_struct* device) const;
};
struct AlcContextDestroyer {
    void operator()(ALCcontext_struct* context) const;
};

using AlcDevicePtr = std::unique_ptr<ALCdevice_struct, AlcDeviceCloser>;
using AlcContextPtr = std::unique_ptr<ALCcontext_struct, AlcContextDestroyer>;

}  // namespace engine
