#pragma once

#include <array>

namespace engine {

/// A step of keyboard or gamepad navigation between controls, as seen on the screen.
enum class MoveDirection { Left, Right, Up, Down };

constexpr std::array<MoveDirection, 4> FieldEnumValues(MoveDirection /*unused*/) {
    using enum MoveDirection;
    return {Left, Right, Up, Down};
}

}  // namespace engine
