#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshInput.h"

namespace engine {

class Context;
class NavMeshAgent;
class NavMeshObstacle;

/// The navigation service of one game: a Detour mesh built (or loaded) per scene, a DetourCrowd
/// moving every NavMeshAgent, and the doorway locks of NavMeshObstacles. Owned by whoever
/// assembles the game and set as context.navigation; add it to context.systems.
///
/// Frame order (engine-semantics step 4): NavigationStep runs once per frame with the scaled
/// frame time, after the fixed steps. It applies obstacle locks, hands the agents' requests to
/// the crowd, updates the crowd, then writes each agent's position (the floor's height) and
/// rotation to its object. At time scale 0 nothing moves.
class NavigationWorld : public EngineSystem {
public:
    /// Vertical reach of destination and placement look-ups: a destination up to 10 above the
    /// floor (the player's position is at 4) finds the floor below.
    static constexpr float kVerticalReach = 12.0f;
    /// Horizontal reach of the same look-ups: the player can stand nearer a wall than the
    /// mesh's agent radius.
    static constexpr float kHorizontalReach = 4.0f;
    static constexpr int kMaxAgents = 128;

    explicit NavigationWorld(Context& context);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    /// Builds the mesh from a scene's floors, solids and doorways, reports the time to the log,
    /// and loads it. Agents already enabled join the crowd. On bad input it logs why and keeps
    /// the mesh it had.
    bool Build(const NavMeshInput& input);
    /// Keeps built meshes in `directory` between runs too (a windowed game's cache folder);
    /// without one they are kept in memory only.
    void SetCacheDirectory(std::filesystem::path directory) {
        cache_.SetDirectory(std::move(directory));
    }
    /// Loads a mesh built earlier (at build time, say).
    bool Load(const NavMeshData& data);
    /// Drops the mesh and the crowd; agents stay registered and rejoin the next mesh.
    void Clear();
    bool hasMesh() const;
    int polygonCount() const;
    double lastBuildMilliseconds() const { return lastBuildMs_; }

    void NavigationStep(float deltaTime) override;
    void SceneUnloading() override { Clear(); }

    /// The mesh point nearest `position` within the look-up reach.
    std::optional<Vec3> SamplePosition(Vec3 position) const;
    /// Corners of the path from `from` to `to` (both snapped onto the mesh), start and end
    /// included; empty when either is off the mesh. A path to an unreachable point ends as
    /// near it as the mesh allows.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    int doorCount() const;
    bool doorLocked(int door) const;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshObstacle& obstacle);
    void Unregister(NavMeshObstacle& obstacle);

    bool Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    bool PlaceAt(NavMeshAgent& agent, Vec3 position);
    bool RequestTarget(NavMeshAgent& agent, bool allowAdjust);
    void ApplyParameters(NavMeshAgent& agent);
    void UpdateDoorLocks();
    void DriveFinalApproach(NavMeshAgent& agent, float dt);
    /// Drives the agent at `velocity` for the next crowd update.
    void DriveVelocity(NavMeshAgent& agent, Vec3 velocity);
    void WriteBack(NavMeshAgent& agent, float dt);
    float RemainingDistance(const NavMeshAgent& agent) const;
    Vec3 SteeringTarget(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;

    struct Impl;
    Context& context_;
    std::unique_ptr<Impl> impl_;
    std::vector<NavMeshAgent*> agents_;        // creation order
    std::vector<NavMeshObstacle*> obstacles_;  // creation order
    std::uint64_t step_ = 0;
    double lastBuildMs_ = 0.0;
    NavMeshCache cache_;
};

}  // namespace engine
