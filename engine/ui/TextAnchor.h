/*
 * Nine text positions numbered row by row, an order Text.cpp depends on: value % 3 is the column
 * and value / 3 the row.
 */
#pragma once

#include <array>

namespace engine {

/// Where text sits in its element.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr std::array<TextAnchor, 9> FieldEnumValues(TextAnchor /*unused*/) {
    using enum TextAnchor;
    return {UpperLeft,   UpperCenter, UpperRight,  MiddleLeft, MiddleCenter,
            MiddleRight, LowerLeft,   LowerCenter, LowerRight};
}

}  // namespace engine
