#pragma once

#include "content/levels/LevelMap.h"
#include "content/scenes/LevelLooks.h"

namespace engine {
class Context;
}

namespace game {

// One scene object per doorway of the map, named after it: classroom doors ("Door", layer 9)
// with their leaf and trigger, swinging doors ("SwingingDoor", layer 9), the entrance gates,
// raised above their doorways, and markers for plain openings.
class SchoolDoors {
public:
    SchoolDoors(engine::Context& ctx, const LevelMap& map, const LevelLooks& looks);

    void Build();
    /// One doorway's object, as Build makes it for each of the map's.
    void Place(const Doorway& doorway);

private:
    void AddClassroomDoor(const Doorway& doorway);
    void AddSwingingDoor(const Doorway& doorway);
    void AddGate(const Doorway& doorway);

    engine::Context& ctx_;
    const LevelMap& map_;
    const LevelLooks& looks_;
};

}  // namespace game
