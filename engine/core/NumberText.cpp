#include "engine/core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/FloatChars.h"

namespace engine {

std::string NumberText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    // to_chars never consults the locale, unlike printf.
    auto result = engine::FloatToChars(first, last, static_cast<double>(value),
                                       std::chars_format::general, 7);
    std::string text(first, result.ptr);
    // General format goes scientific from an exponent of -5; the game's numbers stay fixed down
    // to -5 and turn scientific only below it.
    if (text.size() > 4 && text.compare(text.size() - 4, 4, "e-05") == 0) {
        result = engine::FloatToChars(first, last, static_cast<double>(value),
                                      std::chars_format::fixed, 11);
        text.assign(first, result.ptr);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string NumberText(int value) {
    return std::to_string(value);
}

}  // namespace engine
