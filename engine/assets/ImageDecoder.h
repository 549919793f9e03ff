#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// PNG (and the other formats stb_image reads) into an RGBA8 texture.
class ImageDecoder {
public:
    /// Null on failure, with the reason in `error`.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes,
                                           const std::string& name, std::string& error);
};

}  // namespace engine
