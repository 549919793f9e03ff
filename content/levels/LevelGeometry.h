#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "content/levels/DoorwayBox.h"
#include "content/levels/FloorRect.h"
#include "content/levels/LevelMap.h"
#include "content/levels/WallSegment.h"

namespace game {

// What the builders make of a map's grid: the walls with their doorway gaps, few large floor
// rectangles per room (floors and, indoors, ceilings), and the doorways' navigation boxes.
class LevelGeometry {
public:
    static LevelGeometry Build(const LevelMap& map);

    std::vector<WallSegment> walls;
    std::vector<FloorRect> floors;
    std::vector<DoorwayBox> doorwayBoxes;

    // Horizontal distance from a point to the nearest full-height wall (lintels are above
    // anything that stands on the floor). Large when there are no walls.
    float DistanceToWall(glm::vec2 worldXZ) const;
    // True when the straight line between two points crosses no full-height wall.
    bool ClearLine(glm::vec2 from, glm::vec2 to) const;
    // True when the straight line between two points passes through a doorway (a door or gate
    // may stand there).
    bool CrossesDoorway(glm::vec2 from, glm::vec2 to) const;

private:
    void BuildWalls(const LevelMap& map);
    void BuildLine(const LevelMap& map, bool columnLine, int index);
    void BuildFloors(const LevelMap& map);
    void BuildDoorwayBoxes(const LevelMap& map);
};

}  // namespace game
