/*
 * Decodes an image held in memory with stb_image and copies the pixels into a texture, so that
 * stb_image's own buffer can be freed before returning.
 */
#include "engine/assets/ImageDecoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace engine {

std::shared_ptr<Texture> ImageDecoder::Decode(const std::vector<std::uint8_t>& bytes,
                                              const std::string& name, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is empty";
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds; `channels`
    // receives the file's own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                            &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a readable image (") + (reason ? reason : "unknown") + ")";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = width;
    texture->height = height;
    // Widened before multiplying, so that large dimensions do not overflow int.
    std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    texture->pixels.resize(size);
    std::memcpy(texture->pixels.data(), pixels, size);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
