#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelGeometry.h"
#include "content/levels/LevelMap.h"
#include "content/levels/MapError.h"
#include "content/levels/WalkGrid.h"

namespace game {

// Checks that a map read without errors keeps the school's promises to the game: the counts
// (29 wander points, 7 notebooks, 4 gates, every item), the fixed places in the right rooms,
// everything reachable from the player's start, and a bully placement far enough from the player
// wherever the player stands. Each problem names the object line at fault.
class MapValidator {
public:
    static std::vector<MapError> Validate(const LevelMap& map);

private:
    explicit MapValidator(const LevelMap& map);

    void Run();
    void CheckWanderPoints();
    void CheckNotebooks();
    void CheckEndlessNotebooks();
    void CheckNotebookSpacing();
    void CheckGates();
    void CheckNearExits();
    void CheckExit();
    void CheckBus();
    void CheckItems();
    void CheckNamedThings();
    void CheckFixedSpots();
    void CheckOffice();
    void CheckStartTriggers();
    void CheckCrafterZones();
    void CheckReachable();
    void CheckBullyPlacement();

    std::vector<const PlacedObject*> OfKind(ObjectKind kind) const;
    const PlacedObject* Require(std::string_view name, ObjectKind kind);
    FloorKind KindAt(glm::vec2 point) const;
    bool OnKind(glm::vec2 point, FloorKind kind) const;
    bool Reachable(glm::vec2 point) const;
    void Fail(SourcePos pos, std::string message);
    void Fail(const PlacedObject& object, std::string message);

    const LevelMap& map_;
    LevelGeometry geometry_;
    WalkGrid walk_;
    const PlacedObject* player_ = nullptr;
    std::vector<bool> reach_;
    std::vector<MapError> errors_;
};

}  // namespace game
