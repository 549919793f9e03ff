#include "engine/core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::string NumberText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";
    std::array<char, 64> buffer{};
    // to_chars never consults the locale, unlike printf.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<double>(value), std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string NumberText(int value) {
    return std::to_string(value);
}

}  // namespace engine
