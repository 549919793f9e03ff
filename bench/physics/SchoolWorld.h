#pragma once
// A school-sized world for the benchmarks: a 300 x 300 floor cut into 10 x 10 rooms of 30 by
// walls 1 thick and 10 high, each wall with a doorway 6 wide (180 walls, 4 outer walls, 16
// pillars: 200 static boxes), 20 doorway triggers, and the agents' wander points (room centres).

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshInput.h"

namespace bench {

struct Box {
    engine::Vec3 center;
    engine::Vec3 size;
};

struct SchoolWorld {
    std::vector<Box> walls;     // solid
    std::vector<Box> triggers;  // doorway volumes
    std::vector<engine::Vec3> roomCentres;
    engine::NavMeshInput nav;
};

inline SchoolWorld MakeSchool(float cellSize = 0.5f) {
    using engine::Vec3;
    constexpr float kHalf = 150.0f;
    constexpr float kRoom = 30.0f;
    constexpr float kDoor = 6.0f;
    SchoolWorld s;
    s.nav.settings.cellSize = cellSize;
    s.nav.AddFloorRect(-kHalf, -kHalf, kHalf, kHalf);
    const auto wall = [&](Vec3 c, Vec3 size) {
        s.walls.push_back({c, size});
        s.nav.AddSolidBox(c, size);
    };
    for (int line = 1; line < 10; ++line) {
        const float at = -kHalf + kRoom * static_cast<float>(line);
        for (int seg = 0; seg < 10; ++seg) {
            // Each wall segment leaves its doorway at one end: 24 solid, 6 open.
            const float from = -kHalf + kRoom * static_cast<float>(seg);
            const float mid = from + (kRoom - kDoor) * 0.5f;
            wall({at, 5.0f, mid}, {1.0f, 10.0f, kRoom - kDoor});
            wall({mid, 5.0f, at}, {kRoom - kDoor, 10.0f, 1.0f});
            const float door = from + kRoom - kDoor * 0.5f;
            if (s.triggers.size() < 20 && seg % 5 == line % 5) {
                s.triggers.push_back({{at, 2.0f, door}, {2.0f, 4.0f, kDoor}});
                s.nav.AddDoor({at, 5.0f, door}, {1.0f, 10.0f, kDoor});
            }
        }
    }
    wall({-kHalf - 0.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 2 * kHalf});
    wall({kHalf + 0.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 2 * kHalf});
    wall({0.0f, 5.0f, -kHalf - 0.5f}, {2 * kHalf, 10.0f, 1.0f});
    wall({0.0f, 5.0f, kHalf + 0.5f}, {2 * kHalf, 10.0f, 1.0f});
    for (int i = 0; i < 16; ++i) {
        const float x = -kHalf + kRoom * static_cast<float>(i % 10) + 8.0f;
        const float z = -kHalf + kRoom * static_cast<float>(i / 10 * 5) + 8.0f;
        wall({x, 5.0f, z}, {2.0f, 10.0f, 2.0f});
    }
    for (int r = 0; r < 100; ++r) {
        s.roomCentres.push_back({-kHalf + kRoom * (static_cast<float>(r % 10) + 0.5f), 0.0f,
                                 -kHalf + kRoom * (static_cast<float>(r / 10) + 0.5f)});
    }
    return s;
}

/// The same wander-point sequence for both benchmarks.
struct Lcg {
    std::uint32_t state = 12345;
    std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
};

inline constexpr int kAgents = 12;
/// Fixed steps between re-plans of one agent (2 s at 50 Hz); agents are staggered.
inline constexpr int kReplanSteps = 100;
inline constexpr float kStep = 0.02f;

/// The benchmarks' school, built once.
inline const SchoolWorld& School() {
    static const SchoolWorld school = MakeSchool();
    return school;
}

inline const engine::NavMeshData& SchoolMesh() {
    static const engine::NavMeshData mesh = *engine::BuildNavMeshData(School().nav);
    return mesh;
}

/// The player walks a slow circle, 10 units a second.
inline engine::Vec3 PlayerStep(int step) {
    const float a = static_cast<float>(step) * 0.02f;
    return engine::Vec3{std::cos(a), 0.0f, std::sin(a)} * (10.0f * kStep);
}

}  // namespace bench
