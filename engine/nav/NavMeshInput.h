#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Recast parameters, in world units unless said otherwise. The defaults are for the game's
/// human-scale agents (radius 1.5, height 4) on a 10-unit grid; docs/physics-nav.md says why.
struct NavBuildSettings {
    float cellSize = 0.5f;                // horizontal voxel [Limits: > 0]
    float cellHeight = 0.25f;             // vertical voxel [Limits: > 0]
    float agentRadius = 1.5f;             // the mesh keeps this far from walls and edges
    float agentHeight = 4.0f;             // clearance under overhangs
    float agentClimb = 1.0f;              // highest step
    float maxSlope = 45.0f;               // degrees
    float maxEdgeLength = 12.0f;          // longest polygon edge along a wall
    float maxSimplificationError = 1.3f;  // contour deviation [cells]
    int minRegionArea = 64;               // smaller islands are dropped [cells]
    int mergeRegionArea = 400;            // smaller regions merge into neighbours [cells]
    int maxVertsPerPoly = 6;              // [Limits: 3..6]
    float detailSampleDistance = 3.0f;
    float detailSampleMaxError = 0.25f;
};

/// A doorway that can be locked: an axis-aligned box around the opening. It becomes an area of
/// its own in the mesh, so a NavMeshObstacle over it can switch its polygons off.
struct NavDoorArea {
    Vec3 center{0.0f};
    Vec3 size{1.0f};
};

/// What a scene hands over to build its navigation mesh: the walkable floor triangles, the
/// solid geometry that stands on them (walls, furniture: never walkable, also on top), and its
/// lockable doorways. Triangles may wind either way; floors are turned to face +Y.
struct NavMeshInput {
    std::vector<Vec3> vertices;
    std::vector<std::array<int, 3>> floorTriangles;
    std::vector<std::array<int, 3>> solidTriangles;
    std::vector<NavDoorArea> doors;
    NavBuildSettings settings;

    /// A flat floor rectangle at height y from (x0, z0) to (x1, z1).
    void AddFloorRect(float x0, float z0, float x1, float z1, float y = 0.0f);
    /// A solid box (a wall), turned by a rotation about its centre.
    void AddSolidBox(Vec3 center, Vec3 size, Quat rotation = Quat{1.0f, 0.0f, 0.0f, 0.0f});
    /// A lockable doorway; returns its index, which NavigationWorld reports locks by.
    int AddDoor(Vec3 center, Vec3 size);
};

/// A built mesh: Detour's tile data plus, for each doorway, the indices of its polygons. Built
/// from a NavMeshInput, or loaded from bytes saved at build time (Serialize/Deserialize).
struct NavMeshData {
    std::vector<std::uint8_t> tile;
    std::vector<std::vector<std::uint32_t>> doorPolygons;
    std::vector<NavDoorArea> doors;
    int polygonCount = 0;
    double buildMilliseconds = 0.0;

    std::vector<std::uint8_t> Serialize() const;
    static std::optional<NavMeshData> Deserialize(std::span<const std::uint8_t> bytes);
};

/// Runs Recast over the input. On failure returns nothing and says why in `error`.
std::optional<NavMeshData> BuildNavMeshData(const NavMeshInput& input,
                                            std::string* error = nullptr);

}  // namespace engine
