#pragma once

#include <optional>
#include <string_view>

namespace game {

// What a floor tile is: decides the look, the rules that apply there (staff-only rooms) and
// which wander points may stand on it (halls 0-15, rooms 16-28).
enum class FloorKind { Hall, Classroom, Office, Faculty, Room, Outside };

std::optional<FloorKind> FloorKindFromWord(std::string_view word);
std::string_view FloorKindWord(FloorKind kind);

// Indoor floors have a ceiling at y = 10; outside ground is open to the sky.
inline bool IsIndoor(FloorKind kind) {
    return kind != FloorKind::Outside;
}

}  // namespace game
