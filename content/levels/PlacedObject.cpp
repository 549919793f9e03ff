/*
 * Keeps map words and object kinds in one table that both lookups scan, so the two directions
 * agree. IsVolume has a separate switch, so a new volume kind must be added there too.
 */
#include "content/levels/PlacedObject.h"

#include <array>
#include <utility>

namespace game {

namespace {
// The count must match the rows. A spare row would be filled with an empty word and the first
// kind, Start, and an empty word would then be found.
constexpr std::array<std::pair<std::string_view, ObjectKind>, 17> kWords{{
    {"start", ObjectKind::Start},
    {"figure", ObjectKind::Figure},
    {"spot", ObjectKind::Spot},
    {"wander", ObjectKind::Wander},
    {"notebook", ObjectKind::Notebook},
    {"endlessNotebook", ObjectKind::EndlessNotebook},
    {"pickup", ObjectKind::Pickup},
    {"quarterSpawner", ObjectKind::QuarterSpawner},
    {"machine", ObjectKind::Machine},
    {"tapePlayer", ObjectKind::TapePlayer},
    {"label", ObjectKind::Label},
    {"ambience", ObjectKind::Ambience},
    {"nearExit", ObjectKind::NearExit},
    {"exit", ObjectKind::Exit},
    {"startTrigger", ObjectKind::StartTrigger},
    {"bus", ObjectKind::Bus},
    {"crafterZone", ObjectKind::CrafterZone},
}};
}  // namespace

// The match is exact, including case: "Exit" is not "exit".
std::optional<ObjectKind> ObjectKindFromWord(std::string_view word) {
    for (const auto& [text, kind] : kWords) {
        if (text == word) return kind;
    }
    return std::nullopt;
}

std::string_view ObjectKindWord(ObjectKind kind) {
    for (const auto& [text, k] : kWords) {
        if (k == kind) return text;
    }
    // Reached only by a kind that has no row in the table.
    return "?";
}

bool IsVolume(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::NearExit:
        case ObjectKind::Exit:
        case ObjectKind::StartTrigger:
        case ObjectKind::Bus:
        case ObjectKind::CrafterZone:
            return true;
        default:
            return false;
    }
}

}  // namespace game
