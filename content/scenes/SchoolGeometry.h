#pragma once

#include <vector>

#include "content/levels/LevelGeometry.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/LevelLooks.h"
#include "engine/nav/NavMeshInput.h"
#include "engine/render/StaticBatch.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

// Turns the map's walls, floors and ceilings into drawn geometry (one StaticBatch), colliders
// on the level layer, and the navigation mesh's input. Props that stand on the floor add their
// own solids to `navigation` before the mesh is built.
class SchoolGeometry {
public:
    SchoolGeometry(engine::Context& ctx, const LevelMap& map, const LevelGeometry& geometry,
                   const LevelLooks& looks);

    void BuildSurfaces();
    // Call once every solid is in `navigation`; returns whether a mesh was built.
    bool BuildNavigation();

    const std::vector<FloorRect>& Floors() const { return geometry_.floors; }

    engine::NavMeshInput navigation;
    engine::StaticBatch batch;

private:
    enum class EndJoin { Keep, Trim, TrimWithPost };

    void AddWall(const WallSegment& wall);
    void AddPosts();
    void AddPost(glm::vec2 at);
    bool Covers(EdgeAxis axis, float line, float along) const;
    EndJoin JoinAt(const WallSegment& wall, float along, float away) const;
    void AddWallHalf(const WallSegment& wall, bool front, float start, float end, float top);
    void AddGateFacade(const Doorway& gate);
    void AddFloor(const FloorRect& rect);
    void AddCollider(engine::GameObject& holder, engine::Vec3 centre, engine::Vec3 size);
    bool EndsAtGap(const WallSegment& wall, float along) const;
    FloorKind KindOf(int room) const;
    std::shared_ptr<engine::Material> SideMaterial(const WallSegment& wall, bool front) const;

    engine::Context& ctx_;
    const LevelMap& map_;
    const LevelGeometry& geometry_;
    const LevelLooks& looks_;
    engine::GameObject* walls_ = nullptr;
    engine::GameObject* floors_ = nullptr;
    std::vector<glm::vec2> posts_;
};

}  // namespace game
