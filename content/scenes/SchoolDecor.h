#pragma once

#include <memory>

#include "content/levels/LevelGeometry.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/LevelLooks.h"
#include "engine/render/StaticBatch.h"

namespace game {

// What makes the rooms read as a school: a chalkboard in every classroom, lockers along the
// halls and signs over the exit, office and staff-room doors. Flat on the walls, drawn with the
// level's batch; nothing here collides.
class SchoolDecor {
public:
    SchoolDecor(const LevelMap& map, const LevelGeometry& geometry, const LevelLooks& looks,
                engine::StaticBatch& batch);

    void Build();

private:
    void AddChalkboards();
    void AddLockers(const WallSegment& wall, bool front);
    void AddSigns();
    // A picture on one face of a wall: centred at `along`, from `bottom` up.
    void OnWall(const std::shared_ptr<engine::Material>& material, const WallSegment& wall,
                bool front, float along, float width, float bottom, float height);
    FloorKind KindOf(int room) const;

    const LevelMap& map_;
    const LevelGeometry& geometry_;
    const LevelLooks& looks_;
    engine::StaticBatch& batch_;
};

}  // namespace game
