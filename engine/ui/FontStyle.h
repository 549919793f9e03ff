#pragma once

#include <array>

namespace engine {

/// How a label's text is set. Bold and italic pick the font's files; underline draws a line.
/// Values combine as flags (Bold | Underline is 5).
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3, Underline = 4 };

constexpr std::array<FontStyle, 5> FieldEnumValues(FontStyle /*unused*/) {
    return {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic,
            FontStyle::Underline};
}

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

inline bool HasStyle(FontStyle style, FontStyle flag) {
    return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
}

}  // namespace engine
