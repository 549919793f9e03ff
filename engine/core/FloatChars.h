#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

// Floating-point std::from_chars and std::to_chars, where the standard library has them. The
// browser build's library has neither, so there the C functions stand in: its C locale is
// fixed, so they read and write the same text. The stand-in keeps from_chars's rules: no
// leading space or '+', no hexadecimal, an out-of-range number leaves the value unchanged.
// It is compiled everywhere, so the tests hold it against the standard library.
namespace portable {

template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    const std::string text(first, last);
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool hex = text.size() > sign + 1 && text[sign] == '0' &&
                     (text[sign + 1] == 'x' || text[sign + 1] == 'X');
    if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '+')
        return {first, std::errc::invalid_argument};
    if (hex) {
        // Read as decimal, "0x1" is the number 0 followed by other text.
        value = sign == 1 ? -T{0} : T{0};
        return {first + sign + 1, std::errc{}};
    }
    char* end = nullptr;
    errno = 0;
    const T read = sizeof(T) == sizeof(float) ? std::strtof(text.c_str(), &end)
                                              : static_cast<T>(std::strtod(text.c_str(), &end));
    const auto used = end - text.c_str();
    if (used == 0) return {first, std::errc::invalid_argument};
    // strtod flags subnormal results too; from_chars keeps them and refuses only overflow and
    // underflow to zero.
    const bool subnormal = read != T{0} && std::isfinite(read);
    if (errno == ERANGE && !subnormal) return {first + used, std::errc::result_out_of_range};
    value = read;
    return {first + used, std::errc{}};
}

inline std::to_chars_result PrintedChars(char* first, char* last, int written) {
    if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
    return {first + written, std::errc{}};
}

/// The shortest text that reads back as the same number (its form may differ from the
/// standard library's, never its value).
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
    constexpr int kMostDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    int written = 0;
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", digits,
                                static_cast<double>(value));
        T back{};
        if (written > 0 && written < last - first &&
            FloatFromChars(first, first + written, back).ec == std::errc{} && back == value)
            break;
    }
    return PrintedChars(first, last, written);
}

inline std::to_chars_result FloatToChars(char* first, char* last, double value,
                                         std::chars_format format, int precision) {
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*g";
    return PrintedChars(
        first, last,
        std::snprintf(first, static_cast<std::size_t>(last - first), pattern, precision, value));
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}
template <class T>
std::to_chars_result FloatToChars(char* first, char* last, T value) {
    return std::to_chars(first, last, value);
}
inline std::to_chars_result FloatToChars(char* first, char* last, double value,
                                         std::chars_format format, int precision) {
    return std::to_chars(first, last, value, format, precision);
}

#else

using portable::FloatFromChars;
using portable::FloatToChars;

#endif

}  // namespace engine
