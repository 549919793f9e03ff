/*
 * Maps the words for floor kinds to FloorKind values and back through one shared table, so both
 * directions agree.
 */
#include "content/levels/FloorKind.h"

#include <array>
#include <utility>

namespace game {

namespace {
// A new kind needs a row here and a larger array size.
constexpr std::array<std::pair<std::string_view, FloorKind>, 6> kWords{{
    {"hall", FloorKind::Hall},
    {"classroom", FloorKind::Classroom},
    {"office", FloorKind::Office},
    {"faculty", FloorKind::Faculty},
    {"room", FloorKind::Room},
    {"outside", FloorKind::Outside},
}};
}  // namespace

// The match is exact and case-sensitive, so "Hall" gives nullopt.
std::optional<FloorKind> FloorKindFromWord(std::string_view word) {
    for (const auto& [text, kind] : kWords) {
        if (text == word) return kind;
    }
    return std::nullopt;
}

std::string_view FloorKindWord(FloorKind kind) {
    for (const auto& [text, k] : kWords) {
        if (k == kind) return text;
    }
    return "?";
}

}  // namespace game
