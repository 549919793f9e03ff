/*
 * Builds the substitute texture and clip in memory, reading no file, so neither depends on an
 * asset being there.
 */
#include "engine/assets/FallbackAssets.h"

namespace engine {

std::shared_ptr<Texture> FallbackAssets::CheckerTexture(const std::string& name) {
    constexpr int kSize = 16;
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = kSize;
    texture->height = kSize;
    texture->pixels.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Cells are 4 pixels wide: x=5, y=0 gives 1+0, which is odd, so black.
            bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            std::uint8_t* p = &texture->pixels[static_cast<std::size_t>(y * kSize + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return texture;
}

std::shared_ptr<AudioClip> FallbackAssets::SilentClip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 22050;
    clip->channels = 1;
    // A tenth of a second at 22050 Hz; AlBuffer::Upload turns down a clip without samples.
    clip->samples.assign(2205, 0);
    return clip;
}

}  // namespace engine
