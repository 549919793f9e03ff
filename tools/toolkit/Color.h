/*
 * Holds one 8-bit RGBA colour; a default-constructed one is transparent black.
 */
#pragma once

#include <cstdint>

namespace assetgen {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color&) const = default;
};

}  // namespace assetgen
