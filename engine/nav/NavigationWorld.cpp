#include "engine/nav/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/detail/DetourHandles.h"

namespace engine {

using namespace engine::detail;

namespace {

constexpr float kNoPath = std::numeric_limits<float>::infinity();
/// Within this of its end a path counts as reached [world units].
constexpr float kArrived = 0.01f;
/// Room for agents of any radius the scenes use [world units].
constexpr float kMaxAgentRadius = 4.0f;
/// A target that moved less than this since it was last asked for is followed, not planned
/// afresh [world units]: a running player covers well under it in a frame. Sliding a path's end
/// further (Detour's moveAlongSurface) keeps only 16 polygons of the way and cut paths short.
constexpr float kSmallMove = 4.0f;

Vec3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The crowd's parameters for an agent's fields. Speed 0 and isStopped both mean a maximum
/// speed of 0: the agent stands and keeps its path (decided).
///
/// Obstacle avoidance is asked for only while another agent is near (`avoid`). DetourCrowd's
/// avoidance also steers away from the mesh's edges, so an agent whose destination lies on an
/// edge (the player against a wall, the near end of a blocked route) wobbles around it forever
/// instead of arriving; measured on the fixture level. It is off as well while the agent stands
/// (sampling velocities up to 0 is meaningless) and while a velocity is driven directly (a push,
/// the last stretch without braking), which avoidance would trade for a sampled one.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, float speed, bool avoid) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = speed;
    p.collisionQueryRange = p.radius * 8.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (speed > 0.0f && avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.separationWeight = 0.0f;
    p.userData = const_cast<NavMeshAgent*>(&a);  // NOLINT: Detour's field is a plain void*
    return p;
}

float EffectiveSpeed(const NavMeshAgent& a) {
    return a.isStopped ? 0.0f : std::max(a.speed, 0.0f);
}

bool Planning(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

struct NavigationWorld::Impl {
    NavMeshPtr mesh;
    NavMeshQueryPtr query;
    CrowdPtr crowd;
    dtQueryFilter filter;
    std::vector<NavDoorArea> doors;
    std::vector<std::vector<dtPolyRef>> doorRefs;
    std::vector<bool> locked;
    int polygons = 0;

    /// The mesh point nearest p within the look-up reach.
    bool Nearest(Vec3 p, dtPolyRef& ref, Vec3& point) const {
        const float ext[3] = {kHorizontalReach, kVerticalReach, kHorizontalReach};
        float out[3];
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(&p.x, ext, &filter, &ref, out)) || ref == 0)
            return false;
        point = V(out);
        return true;
    }
};

NavigationWorld::NavigationWorld(Context& context)
    : context_(context), impl_(std::make_unique<Impl>()) {}

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* a : agents_) {
        a->world_ = nullptr;
        a->crowdIndex_ = -1;
    }
    for (NavMeshObstacle* o : obstacles_) o->world_ = nullptr;
}

bool NavigationWorld::hasMesh() const {
    return impl_->crowd != nullptr;
}
int NavigationWorld::polygonCount() const {
    return impl_->polygons;
}
int NavigationWorld::doorCount() const {
    return static_cast<int>(impl_->doors.size());
}
bool NavigationWorld::doorLocked(int door) const {
    return door >= 0 && door < doorCount() && impl_->locked[static_cast<std::size_t>(door)];
}

bool NavigationWorld::Build(const NavMeshInput& input) {
    const std::uint64_t key = NavMeshCache::KeyOf(input);
    if (const auto cached = cache_.Find(key, context_.log)) return Load(*cached);
    std::string error;
    std::optional<NavMeshData> data = BuildNavMeshData(input, &error);
    if (!data) {
        context_.log.Error("navigation mesh: build failed: " + error);
        return false;
    }
    cache_.Store(key, *data, context_.log);
    lastBuildMs_ = data->buildMilliseconds;
    char line[160];
    std::snprintf(line, sizeof line,
                  "navigation mesh: %d polygons, %zu doorways, built in %.1f ms (cell %.2f)",
                  data->polygonCount, data->doors.size(), data->buildMilliseconds,
                  double{input.settings.cellSize});
    context_.log.Info(line);
    return Load(*data);
}

bool NavigationWorld::Load(const NavMeshData& data) {
    Clear();
    if (data.tile.empty()) {
        context_.log.Error("navigation mesh: no tile data");
        return false;
    }
    Impl& m = *impl_;
    const int size = static_cast<int>(data.tile.size());
    auto* bytes = static_cast<unsigned char*>(dtAlloc(data.tile.size(), DT_ALLOC_PERM));
    std::memcpy(bytes, data.tile.data(), data.tile.size());
    m.mesh.reset(dtAllocNavMesh());
    if (!m.mesh || dtStatusFailed(m.mesh->init(bytes, size, DT_TILE_FREE_DATA))) {
        // A failed init leaves the bytes with us.
        dtFree(bytes);
        m.mesh.reset();
        context_.log.Error("navigation mesh: Detour refused the tile data");
        return false;
    }
    m.query.reset(dtAllocNavMeshQuery());
    m.crowd.reset(dtAllocCrowd());
    if (!m.query || dtStatusFailed(m.query->init(m.mesh.get(), 4096)) || !m.crowd ||
        !m.crowd->init(kMaxAgents, kMaxAgentRadius, m.mesh.get())) {
        context_.log.Error("navigation mesh: could not set up queries or the crowd");
        Clear();
        return false;
    }
    // Every polygon walks; locked doorways are left out of every search and of the agents' paths.
    dtQueryFilter* crowdFilter = m.crowd->getEditableFilter(0);
    crowdFilter->setIncludeFlags(kPolyWalk);
    crowdFilter->setExcludeFlags(kPolyLocked);
    m.filter = *crowdFilter;
    // Medium-quality avoidance, as in Recast's demo: 5 divisions, 2 rings, depth 2.
    dtObstacleAvoidanceParams avoid = *m.crowd->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    m.crowd->setObstacleAvoidanceParams(0, &avoid);

    const dtNavMesh& constMesh = *m.mesh;
    const dtPolyRef base = m.mesh->getPolyRefBase(constMesh.getTile(0));
    m.doors = data.doors;
    m.doorRefs.assign(data.doors.size(), {});
    for (std::size_t d = 0; d < data.doors.size() && d < data.doorPolygons.size(); ++d) {
        for (std::uint32_t p : data.doorPolygons[d])
            m.doorRefs[d].push_back(base | static_cast<dtPolyRef>(p));
    }
    m.locked.assign(data.doors.size(), false);
    m.polygons = data.polygonCount;
    for (NavMeshAgent* a : agents_) Join(*a);
    return true;
}

void NavigationWorld::Clear() {
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->velocity_ = Vec3{0.0f};
    }
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->doors.clear();
    impl_->doorRefs.clear();
    impl_->locked.clear();
    impl_->polygons = 0;
}

std::optional<Vec3> NavigationWorld::SamplePosition(Vec3 position) const {
    if (!impl_->query) return std::nullopt;
    dtPolyRef ref = 0;
    Vec3 point{0.0f};
    if (!impl_->Nearest(position, ref, point)) return std::nullopt;
    return point;
}

std::vector<Vec3> NavigationWorld::FindPath(Vec3 from, Vec3 to) const {
    std::vector<Vec3> corners;
    if (!impl_->query) return corners;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    Vec3 start{0.0f};
    Vec3 end{0.0f};
    if (!impl_->Nearest(from, startRef, start) || !impl_->Nearest(to, endRef, end)) return corners;
    constexpr int kMaxPath = 1024;
    std::vector<dtPolyRef> path(kMaxPath);
    int count = 0;
    impl_->query->findPath(startRef, endRef, &start.x, &end.x, &impl_->filter, path.data(), &count,
                           kMaxPath);
    if (count == 0) return corners;
    // A partial path ends at the polygon nearest the goal: aim at the closest point of it.
    if (path[static_cast<std::size_t>(count - 1)] != endRef) {
        impl_->query->closestPointOnPoly(path[static_cast<std::size_t>(count - 1)], &to.x, &end.x,
                                         nullptr);
    }
    std::vector<float> points(std::size_t{kMaxPath} * 3);
    int n = 0;
    impl_->query->findStraightPath(&start.x, &end.x, path.data(), count, points.data(), nullptr,
                                   nullptr, &n, kMaxPath);
    for (int i = 0; i < n; ++i) corners.push_back(V(&points[static_cast<std::size_t>(i) * 3]));
    return corners;
}

void NavigationWorld::Register(NavMeshAgent& agent) {
    if (agent.world_ != nullptr) return;
    const auto at = std::upper_bound(agents_.begin(), agents_.end(), &agent,
                                     [](const NavMeshAgent* a, const NavMeshAgent* b) {
                                         return a->creationIndex() < b->creationIndex();
                                     });
    agents_.insert(at, &agent);
    agent.world_ = this;
    Join(agent);
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    Leave(agent);
    std::erase(agents_, &agent);
    agent.world_ = nullptr;
}

void NavigationWorld::Register(NavMeshObstacle& obstacle) {
    if (obstacle.world_ != nullptr) return;
    const auto at = std::upper_bound(obstacles_.begin(), obstacles_.end(), &obstacle,
                                     [](const NavMeshObstacle* a, const NavMeshObstacle* b) {
                                         return a->creationIndex() < b->creationIndex();
                                     });
    obstacles_.insert(at, &obstacle);
    obstacle.world_ = this;
}

void NavigationWorld::Unregister(NavMeshObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
    obstacle.world_ = nullptr;
}

// Rejoining after a deactivation: at the object's position, with the old destination.
bool NavigationWorld::Join(NavMeshAgent& a) {
    if (!hasMesh() || a.crowdIndex_ >= 0) return a.crowdIndex_ >= 0;
    dtPolyRef ref = 0;
    Vec3 point{0.0f};
    const Vec3 at = a.transform().position();
    int index = -1;
    const float speed = EffectiveSpeed(a);
    if (impl_->Nearest(at, ref, point)) {
        const dtCrowdAgentParams params = ParamsOf(a, speed, false);
        index = impl_->crowd->addAgent(&point.x, &params);
    }
    if (index < 0) {
        if (!a.warnedOffMesh_) {
            context_.log.Warning("NavMeshAgent on \"" + a.gameObject().name +
                                 "\" is not near the navigation mesh");
            a.warnedOffMesh_ = true;
        }
        return false;
    }
    a.crowdIndex_ = index;
    a.appliedSpeed_ = speed;
    a.appliedAvoid_ = false;
    a.appliedAcceleration_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
    a.velocity_ = Vec3{0.0f};
    a.pushPending_ = false;
    a.finalApproach_ = false;
    a.retarget_ = false;
    a.transform().SetPosition(point);
    a.lastWritten_ = a.transform().position();
    if (a.hasDestination_) RequestTarget(a, false);
    return true;
}

void NavigationWorld::Leave(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0 && hasMesh()) impl_->crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.velocity_ = Vec3{0.0f};
    a.pushPending_ = false;
    a.finalApproach_ = false;
}

// Warp: teleports to the nearest mesh point, keeps the destination and re-plans from there
// (decided); the velocity reads zero.
bool NavigationWorld::PlaceAt(NavMeshAgent& a, Vec3 position) {
    dtPolyRef ref = 0;
    Vec3 point{0.0f};
    if (!hasMesh() || !impl_->Nearest(position, ref, point)) return false;
    const float speed = EffectiveSpeed(a);
    const dtCrowdAgentParams params = ParamsOf(a, speed, false);
    impl_->crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = impl_->crowd->addAgent(&point.x, &params);
    a.appliedSpeed_ = speed;
    a.appliedAvoid_ = false;
    a.velocity_ = Vec3{0.0f};
    a.pushPending_ = false;
    a.finalApproach_ = false;
    a.retarget_ = false;
    a.transform().SetPosition(point);
    a.lastWritten_ = a.transform().position();
    if (a.crowdIndex_ < 0) return false;
    if (a.hasDestination_) RequestTarget(a, false);
    return true;
}

// SetDestination: the target is looked up on the mesh below (up to 10 above the floor). A
// target that moved a little since it was last asked for (a chaser following the player every
// frame) is followed without planning afresh, so a long path is never thrown away each frame:
// - while the path is still being planned (a path across the school takes the crowd's queue a
//   few frames), the request itself moves, and the path slides onto the target once it comes;
//   asking again would restart the search, and a chaser asking every frame would never get past
//   the quick first stretch and stand at its end;
// - a path that reaches the target slides its end along the mesh;
// - a path that ends short of an unreachable target keeps going; Detour plans it again near its
//   end, towards the moved request.
bool NavigationWorld::RequestTarget(NavMeshAgent& a, bool allowAdjust) {
    dtCrowd& crowd = *impl_->crowd;
    a.remainingStamp_ = ~std::uint64_t{0};
    a.finalApproach_ = false;
    a.adjustWhenPlanned_ = false;
    if (!a.hasDestination_) {
        crowd.resetMoveTarget(a.crowdIndex_);
        return true;
    }
    dtPolyRef ref = 0;
    Vec3 point{0.0f};
    if (!impl_->Nearest(a.destination_, ref, point)) return false;
    a.targetOnMesh_ = point;
    dtCrowdAgent* ag = crowd.getEditableAgent(a.crowdIndex_);
    const bool follow = allowAdjust && dtVdist(ag->targetPos, &point.x) < kSmallMove;
    const auto moveRequest = [&] {
        ag->targetRef = ref;
        dtVcopy(ag->targetPos, &point.x);
    };
    if (follow && Planning(*ag)) {
        moveRequest();
        a.adjustWhenPlanned_ = true;
        return true;
    }
    if (follow && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        ag->corridor.getPathCount() > 0) {
        if (ag->corridor.getLastPoly() != ag->targetRef) {
            moveRequest();
            return true;
        }
        if (dtVdist(ag->corridor.getTarget(), &point.x) < kArrived) return true;
        ag->corridor.moveTargetPosition(&point.x, impl_->query.get(), &impl_->filter);
        if (dtVdist(ag->corridor.getTarget(), &point.x) < kArrived) {
            ag->targetRef = ag->corridor.getLastPoly();
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            return true;
        }
    }
    return crowd.requestMoveTarget(a.crowdIndex_, ref, &point.x);
}

void NavigationWorld::ApplyParameters(NavMeshAgent& a) {
    const float speed = EffectiveSpeed(a);
    const bool avoid =
        impl_->crowd->getAgent(a.crowdIndex_)->nneis > 0;  // neighbours at the last update
    if (speed == a.appliedSpeed_ && avoid == a.appliedAvoid_ &&
        a.acceleration == a.appliedAcceleration_ && a.radius == a.appliedRadius_ &&
        a.height == a.appliedHeight_)
        return;
    const dtCrowdAgentParams params = ParamsOf(a, speed, avoid);
    impl_->crowd->updateAgentParameters(a.crowdIndex_, &params);
    a.appliedSpeed_ = speed;
    a.appliedAvoid_ = avoid;
    a.appliedAcceleration_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
}

// An active NavMeshObstacle blocks its doorway from the next navigation step on; agents then
// ask for their destinations again and route around, or stop as near as the mesh allows.
void NavigationWorld::UpdateDoorLocks() {
    Impl& m = *impl_;
    std::vector<bool> wanted(m.doors.size(), false);
    for (NavMeshObstacle* o : obstacles_) {
        const Transform& t = o->transform();
        const Mat4 world = t.localToWorldMatrix();
        const Vec3 centre = Vec3{world * Vec4{o->center, 1.0f}};
        const glm::mat3 axes{world};
        const Vec3 half = glm::abs(axes[0]) * (o->size.x * 0.5f) +
                          glm::abs(axes[1]) * (o->size.y * 0.5f) +
                          glm::abs(axes[2]) * (o->size.z * 0.5f);
        bool covers = false;
        for (std::size_t d = 0; d < m.doors.size(); ++d) {
            const Vec3 gap = glm::abs(centre - m.doors[d].center) - (half + m.doors[d].size * 0.5f);
            if (gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f) wanted[d] = covers = true;
        }
        if (!covers && !o->warned_) {
            context_.log.Warning("NavMeshObstacle on \"" + o->gameObject().name +
                                 "\" covers no doorway area");
            o->warned_ = true;
        }
    }
    bool changed = false;
    for (std::size_t d = 0; d < m.doors.size(); ++d) {
        if (wanted[d] == m.locked[d]) continue;
        m.locked[d] = wanted[d];
        const unsigned short flags =
            wanted[d] ? (kPolyWalk | kPolyDoor | kPolyLocked) : (kPolyWalk | kPolyDoor);
        for (dtPolyRef ref : m.doorRefs[d]) m.mesh->setPolyFlags(ref, flags);
        changed = true;
    }
    if (!changed) return;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ >= 0 && a->hasDestination_) RequestTarget(*a, false);
    }
}

// autoBraking off: DetourCrowd always slows within 2 x radius of the end (hard-coded), so the
// last straight stretch is driven by velocity requests at full speed, the last step clamped to
// land on the end.
void NavigationWorld::DriveFinalApproach(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(a.crowdIndex_);
    const float speed = EffectiveSpeed(a);
    if (!a.hasDestination_ || speed <= 0.0f) {
        if (a.finalApproach_) RequestTarget(a, false);
        return;
    }
    if (!a.finalApproach_) {
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners != 1) return;
        if ((ag->cornerFlags[0] & DT_STRAIGHTPATH_END) == 0) return;
        const float d = dtVdist2D(ag->npos, ag->cornerVerts);
        if (d > 2.0f * ag->params.radius || d < kArrived) return;
        a.finalApproach_ = true;
    }
    const Vec3 to = a.targetOnMesh_ - V(ag->npos);
    const float d = glm::length(to);
    if (d < kArrived) {
        RequestTarget(a, false);  // back to target mode, standing on the end
        return;
    }
    DriveVelocity(a, to / d * std::min(speed, d / dt));
}

void NavigationWorld::DriveVelocity(NavMeshAgent& a, Vec3 v) {
    const dtCrowdAgentParams params =
        ParamsOf(a, std::max(glm::length(v), EffectiveSpeed(a)), false);
    impl_->crowd->updateAgentParameters(a.crowdIndex_, &params);
    a.appliedSpeed_ = -1.0f;  // the fields' own parameters come back at the next step
    impl_->crowd->requestMoveVelocity(a.crowdIndex_, &v.x);
}

void NavigationWorld::NavigationStep(float dt) {
    ++step_;
    if (!hasMesh()) return;
    UpdateDoorLocks();
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& a = *agents_[i];
        if (a.crowdIndex_ < 0 && !Join(a)) continue;
        // A script that set the object's position moves the agent there, as a Warp would.
        const Vec3 at = a.transform().position();
        if (glm::length(at - a.lastWritten_) > 1e-3f && !PlaceAt(a, at)) continue;
        ApplyParameters(a);
        if (a.retarget_) {
            a.retarget_ = false;
            RequestTarget(a, false);
        }
        if (a.adjustWhenPlanned_ && !Planning(*impl_->crowd->getAgent(a.crowdIndex_))) {
            a.adjustWhenPlanned_ = false;
            RequestTarget(a, true);
        }
        // At time scale 0 requests wait: a push is for the next update that moves anything.
        if (dt <= 0.0f) continue;
        if (a.pushPending_) {
            // A written velocity overrides steering for this one update, then the agent
            // steers to its destination again.
            DriveVelocity(a, a.push_);
            a.pushPending_ = false;
            a.finalApproach_ = false;
            a.retarget_ = true;  // with no destination this stops it again
        } else if (!a.autoBraking) {
            DriveFinalApproach(a, dt);
        }
    }
    // Time stands still: nothing moves and every velocity keeps its last value.
    if (dt <= 0.0f) return;
    impl_->crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ >= 0) WriteBack(*a, dt);
    }
}

// The agent's object stands on the mesh (its height is the floor's) and, unless rotation updates
// are off, turns towards its motion at angularSpeed.
void NavigationWorld::WriteBack(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(a.crowdIndex_);
    if (ag == nullptr || ag->state == DT_CROWDAGENT_STATE_INVALID) {
        a.velocity_ = Vec3{0.0f};
        return;
    }
    Transform& t = a.transform();
    t.SetPosition(V(ag->npos));
    a.lastWritten_ = t.position();
    // The simulated velocity, never (new - old) / dt: that spikes after a warp.
    const Vec3 v = V(ag->vel);
    a.velocity_ = Finite(v) ? v : Vec3{0.0f};
    if (!a.updateRotation) return;
    const Vec3 flat{a.velocity_.x, 0.0f, a.velocity_.z};
    if (glm::length(flat) < 1e-3f) return;
    const Quat current = t.rotation();
    const Quat wanted = LookRotation(flat);
    const float angle = 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(current, wanted))));
    const float step = glm::radians(std::max(a.angularSpeed, 0.0f)) * dt;
    t.SetRotation(angle <= step || angle < 1e-5f ? wanted
                                                 : glm::slerp(current, wanted, step / angle));
}

Vec3 NavigationWorld::SteeringTarget(const NavMeshAgent& a) const {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(a.crowdIndex_);
    if (a.finalApproach_) return a.targetOnMesh_;
    if (a.hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0)
        return V(ag->cornerVerts);
    return V(ag->npos);
}

bool NavigationWorld::HasPath(const NavMeshAgent& a) const {
    if (!a.hasDestination_) return false;
    if (a.finalApproach_ || a.retarget_) return true;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(a.crowdIndex_);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

bool NavigationWorld::PathPending(const NavMeshAgent& a) const {
    return Planning(*impl_->crowd->getAgent(a.crowdIndex_));
}

// Remaining distance: along the path's corners when the end is among them, else along a
// straight-path query over the whole corridor; computed at most once per navigation step.
float NavigationWorld::RemainingDistance(const NavMeshAgent& a) const {
    if (a.remainingStamp_ == step_) return a.remaining_;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(a.crowdIndex_);
    // Pushed this update: the path is asked for again next step; the last length stands.
    if (a.retarget_) return a.remaining_;
    float d = kNoPath;
    if (a.finalApproach_) {
        d = glm::length(a.targetOnMesh_ - V(ag->npos));
    } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0) {
        Vec3 from = V(ag->npos);
        if (ag->ncorners == 0) {
            d = glm::length(V(ag->corridor.getTarget()) - from);
        } else if (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) {
            d = 0.0f;
            for (int i = 0; i < ag->ncorners; ++i) {
                const Vec3 c = V(&ag->cornerVerts[static_cast<std::ptrdiff_t>(i) * 3]);
                d += glm::length(c - from);
                from = c;
            }
        } else {
            constexpr int kMax = 256;
            std::vector<float> points(std::size_t{kMax} * 3);
            int n = 0;
            impl_->query->findStraightPath(ag->npos, ag->corridor.getTarget(),
                                           ag->corridor.getPath(), ag->corridor.getPathCount(),
                                           points.data(), nullptr, nullptr, &n, kMax);
            d = 0.0f;
            for (int i = 0; i < n; ++i) {
                const Vec3 c = V(&points[static_cast<std::size_t>(i) * 3]);
                d += glm::length(c - from);
                from = c;
            }
        }
    }
    a.remaining_ = d;
    a.remainingStamp_ = step_;
    return d;
}

}  // namespace engine
