#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An image in memory (RGBA8, first row at the top) and, once drawn, its copy on the GPU.
/// Textures are shared assets: hold them by std::shared_ptr.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Pixel art keeps hard edges.
    bool nearestFilter = true;
    bool repeat = true;
    /// Bump after editing pixels so the renderer uploads them again.
    std::uint64_t version = 0;
    /// The renderer's upload (an RAII GPU object), empty until first drawn.
    std::shared_ptr<void> gpu;
    std::uint64_t gpuVersion = 0;
};

}  // namespace engine
