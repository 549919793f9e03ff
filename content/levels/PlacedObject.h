#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "content/levels/MapError.h"

namespace game {

// What a line of the map's object list places. The word in the map is given beside each.
enum class ObjectKind {
    Start,            // "start": where a character's object starts (its name is the object's)
    Figure,           // "figure": a still sprite figure (tutorial teacher, sleeping principal...)
    Spot,             // "spot": a named point the game uses (detention spot, drop points...)
    Wander,           // "wander": wander point `index` 0-28
    Notebook,         // "notebook": schoolwork notebook `id` 0-6 with its `paper` point
    EndlessNotebook,  // "endlessNotebook": learning-game notebook `id` (endless mode)
    Pickup,           // "pickup": an item lying in the school, named "Pickup_<item word>"
    QuarterSpawner,   // "quarterSpawner": the quarter put at a random hall wander point
    Machine,          // "machine": "ZERURMachine", "DuderMachine" or "PayPhone"
    TapePlayer,       // "tapePlayer"
    Label,            // "label": a text label in the world (the detention text)
    Ambience,         // "ambience": the ambient sound source
    NearExit,         // "nearExit": trigger volume in front of entrance `gate`
    Exit,             // "exit": the exit trigger beyond entrance_0
    StartTrigger,     // "startTrigger": one of the pair that releases the running teacher
    Bus,              // "bus": the bus; `size` is its trigger volume
    CrafterZone,      // "crafterZone": trigger volume steering the crafters to `meet` / `flee`
};

std::optional<ObjectKind> ObjectKindFromWord(std::string_view word);
std::string_view ObjectKindWord(ObjectKind kind);

// Kinds that are trigger volumes: they carry a `size` and may reach across walls.
bool IsVolume(ObjectKind kind);

// One entry of the object list. Positions are world units: x east, y up (floor 0, ceiling 10),
// z north. For volumes `position` is the centre of the box.
struct PlacedObject {
    ObjectKind kind = ObjectKind::Spot;
    std::string name;  // the scene object's name; unique in the map
    glm::vec3 position{0.0f};
    float yaw = 0.0f;  // degrees about +y; 0 faces +z (north), 90 faces +x (east)
    int index = -1;    // wander `index`, notebook `id`, near-exit `gate`; -1 when not used
    std::optional<glm::vec3> paper;  // notebook: where the running teacher grades it (floor)
    std::optional<glm::vec3> size;   // volumes: full extent of the box
    std::optional<glm::vec3> meet;   // crafter zone: where the crafters goes on entry
    std::optional<glm::vec3> flee;   // crafter zone: where it goes when the player leaves
    std::string pair;                // start trigger: name of its partner
    bool finale = false;             // pickup: hidden until the finale shows it ("phase=finale")
    SourcePos source;
};

}  // namespace game
