/*
 * Builds a Detour navigation tile from floor and solid triangles, and saves or loads the result as
 * bytes. The Add methods append shapes to one shared vertex list; BuildNavMeshData voxelises them
 * and runs Recast's stages, where each step works on the output of earlier ones, so their order
 * matters. A failed stage ends the build with nullopt and a message. Doorways get area ids on the
 * way, which later lead back to lists of polygons per door. Serialize and Deserialize share one
 * field order and must change together.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/nav/NavMeshInput.h"
#include "engine/nav/detail/DetourHandles.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

namespace engine {

using namespace engine::detail;

void NavMeshInput::AddFloorRect(float x0, float z0, float x1, float z1, float y) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({x0, y, z0});
    vertices.push_back({x1, y, z0});
    vertices.push_back({x1, y, z1});
    vertices.push_back({x0, y, z1});
    // With x0 < x1 and z0 < z1 this order gives a normal along +Y. Swapping one pair of corners
    // turns it down, which BuildNavMeshData flips back.
    floorTriangles.push_back({base, base + 2, base + 1});
    floorTriangles.push_back({base, base + 3, base + 2});
}

void NavMeshInput::AddSolidBox(Vec3 center, Vec3 size, Quat rotation) {
    const int base = static_cast<int>(vertices.size());
    const Vec3 h = size * 0.5f;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 (binary 101) is +x, -y, +z. The
    // indices in kFaces depend on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        vertices.push_back(center + rotation * corner);
    }
    // Six faces; solid triangles are never walkable, so their winding does not matter.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // The indices run round the rim of a face, so two triangles sharing a diagonal cover it: {0,
    // 1, 3, 2} becomes 0, 1, 3 and 0, 3, 2.
    for (const auto& f : kFaces) {
        solidTriangles.push_back({base + f[0], base + f[1], base + f[2]});
        solidTriangles.push_back({base + f[0], base + f[2], base + f[3]});
    }
}

// The returned index also selects the door's list in doorPolygons of the built data, so the order
// of doors must not change afterwards.
int NavMeshInput::AddDoor(Vec3 center, Vec3 size) {
    doors.push_back(NavDoorArea{center, size});
    return static_cast<int>(doors.size()) - 1;
}

namespace {

/// Area ids 1..62 for doorways (63 is RC_WALKABLE_AREA). Past 62 doorways the ids repeat;
/// polygons are then told apart by where they lie, which is how they are collected anyway.
constexpr int kDoorAreaIds = RC_WALKABLE_AREA - 1;
// Door 0 gets id 1, door 61 gets 62 and door 62 gets 1 again; the result is never RC_NULL_AREA or
// RC_WALKABLE_AREA, which the polygon loop uses to tell doors apart.
unsigned char DoorArea(std::size_t door) {
    return static_cast<unsigned char>(1 + door % kDoorAreaIds);
}

struct BuildContext : rcContext {
    BuildContext() : rcContext(true) {}
    std::string firstError;
    // Keeps the first error Recast logs; the failed lambda appends it to the name of the step.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR && firstError.empty())
            firstError.assign(msg, static_cast<std::size_t>(len));
    }
};

// error may be null, and the text is then dropped.
bool Fail(std::string* error, std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
}

}  // namespace

std::optional<NavMeshData> BuildNavMeshData(const NavMeshInput& in, std::string* error) {
    const auto started = std::chrono::steady_clock::now();
    const NavBuildSettings& s = in.settings;
    if (in.floorTriangles.empty() || in.vertices.empty()) {
        Fail(error, "no floor triangles");
        return std::nullopt;
    }
    const int nv = static_cast<int>(in.vertices.size());
    // Must come before the loops below and the Recast calls, which index the vertices without a
    // bounds check.
    for (const auto& list : {&in.floorTriangles, &in.solidTriangles}) {
        for (const auto& t : *list) {
            if (std::any_of(t.begin(), t.end(), [nv](int i) { return i < 0 || i >= nv; })) {
                Fail(error, "a triangle indexes past the vertices");
                return std::nullopt;
            }
        }
    }
    // Recast reads a flat float array, so this relies on Vec3 being three packed floats. The empty
    // check above makes element 0 valid.
    const float* verts = &in.vertices[0].x;

    // Floors face +Y whatever order the scene wrote them in: Recast only walks on triangles
    // whose normal, cross(b - a, c - a), points up.
    std::vector<int> floor;
    floor.reserve(in.floorTriangles.size() * 3);
    for (const auto& t : in.floorTriangles) {
        const Vec3 a = in.vertices[t[0]], b = in.vertices[t[1]], c = in.vertices[t[2]];
        // For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product has y = -1, so the triangle
        // is written as a, c, b. A vertical triangle gives 0 and keeps its order.
        const bool up = glm::cross(b - a, c - a).y >= 0.0f;
        floor.insert(floor.end(), {t[0], up ? t[1] : t[2], up ? t[2] : t[1]});
    }
    std::vector<int> solid;
    for (const auto& t : in.solidTriangles) solid.insert(solid.end(), t.begin(), t.end());

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Sizes become voxel counts, rounded against the agent so that the mesh does not promise room
    // it lacks: height and radius go up, climb goes down. With a cell height of 0.2, a height of
    // 1.9 is 9.5 and becomes 10, while a climb of 0.5 is 2.5 and becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = s.minRegionArea;
    cfg.mergeRegionArea = s.mergeRegionArea;
    // A polygon needs 3 vertices, and Detour stores at most DT_VERTS_PER_POLYGON.
    cfg.maxVertsPerPoly = std::clamp(s.maxVertsPerPoly, 3, DT_VERTS_PER_POLYGON);
    // Distances under 0.9 of a cell become 0, which turns Recast's detail sampling off: with cells
    // of 0.3, 0.2 becomes 0 and 0.3 is kept.
    cfg.detailSampleDist =
        s.detailSampleDistance < 0.9f * s.cellSize ? 0.0f : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // Without this, a single flat floor would give bounds of zero height.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    BuildContext ctx;
    // Returns nullopt, which converts to this function's result, with a message such as "regions:
    // " followed by Recast's own error.
    const auto failed = [&](const char* step) {
        Fail(error, std::string(step) + (ctx.firstError.empty() ? "" : ": " + ctx.firstError));
        return std::nullopt;
    };

    HeightfieldPtr hf{rcAllocHeightfield()};
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return failed("heightfield");
    {
        const int nt = static_cast<int>(floor.size() / 3);
        // rcMarkWalkableTriangles writes only the triangles that are flat enough, so the array has
        // to start as RC_NULL_AREA for steep ones to stay unwalkable.
        std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, floor.data(), nt,
                                areas.data());
        if (!rcRasterizeTriangles(&ctx, verts, nv, floor.data(), areas.data(), nt, *hf,
                                  cfg.walkableClimb))
            return failed("rasterising floors");
    }
    if (!solid.empty()) {
        const int nt = static_cast<int>(solid.size() / 3);
        // Solids enter the same heightfield as the floors but with a null area, so they take up
        // space without being walkable themselves.
        const std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
        if (!rcRasterizeTriangles(&ctx, verts, nv, solid.data(), areas.data(), nt, *hf,
                                  cfg.walkableClimb))
            return failed("rasterising solids");
    }
    // This filter runs first because it can make an unwalkable span walkable again when it rises
    // no more than walkableClimb above a walkable one, so a low solid can be stepped on. The next
    // two then also judge those spans, removing ledges and places without head room.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    CompactHeightfieldPtr chf{rcAllocCompactHeightfield()};
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return failed("compact heightfield");
    // Later stages read only the compact form, so the larger structure's memory is released here.
    hf.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so an agent can be
    // treated as a point on the finished mesh.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return failed("erosion");

    // Each doorway becomes an area of its own before regions are built, so its polygons stand
    // apart and can be switched off alone. The box reaches a step below and above the floor.
    for (std::size_t i = 0; i < in.doors.size(); ++i) {
        const NavDoorArea& d = in.doors[i];
        const Vec3 lo = d.center - d.size * 0.5f - Vec3{0.0f, s.agentClimb, 0.0f};
        const Vec3 hi = d.center + d.size * 0.5f + Vec3{0.0f, s.agentClimb, 0.0f};
        // Recast leaves null cells alone, so a door box does not make blocked ground walkable.
        // Where two boxes overlap, the later door's id replaces the earlier one.
        rcMarkBoxArea(&ctx, &lo.x, &hi.x, DoorArea(i), *chf);
    }

    // The watershed partitioning in rcBuildRegions reads this distance field, so it has to be
    // built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return failed("distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return failed("regions");
    ContourSetPtr cset{rcAllocContourSet()};
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return failed("contours");
    PolyMeshPtr pmesh{rcAllocPolyMesh()};
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return failed("polygons");
    PolyMeshDetailPtr dmesh{rcAllocPolyMeshDetail()};
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return failed("detail mesh");
    // Recast can succeed with an empty mesh, for example when erosion removes a narrow floor
    // entirely, so this is tested separately.
    if (pmesh->npolys == 0)
        return failed("no walkable polygons (floors too small for the agent radius?)");

    // Rasterising puts a floor's top one voxel above the floor (a span is at least one voxel
    // high); shift the mesh down so agents stand at the floor's own height.
    pmesh->bmin[1] -= cfg.ch;
    pmesh->bmax[1] -= cfg.ch;
    // Polygon vertices are voxel offsets from bmin and moved along with it; detail vertices hold
    // world coordinates and need shifting one by one.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch;

    NavMeshData out;
    out.doors = in.doors;
    out.doorPolygons.resize(in.doors.size());
    std::vector<unsigned short> flags(static_cast<std::size_t>(pmesh->npolys), kPolyWalk);
    for (int p = 0; p < pmesh->npolys; ++p) {
        const unsigned char area = pmesh->areas[p];
        if (area == RC_WALKABLE_AREA || area == RC_NULL_AREA) continue;
        // Doors keep the walk flag and gain a second one, so a query filter can treat them apart
        // from plain floor.
        flags[static_cast<std::size_t>(p)] = kPolyWalk | kPolyDoor;
        // The polygon's centre decides which doorway of that area id it belongs to.
        const unsigned short* poly = &pmesh->polys[static_cast<std::ptrdiff_t>(p) * 2 * pmesh->nvp];
        Vec3 centre{0.0f};
        int count = 0;
        // A polygon takes 2 * nvp entries, vertex indices first and neighbour data after, and
        // unused vertex slots hold RC_MESH_NULL_IDX. The centre is the mean of the corners,
        // converted from voxels: with cells of 0.3, v[0] = 10 lies 3 units past bmin. Height stays
        // 0 because the test below ignores it.
        for (int j = 0; j < pmesh->nvp && poly[j] != RC_MESH_NULL_IDX; ++j, ++count) {
            const unsigned short* v = &pmesh->verts[static_cast<std::ptrdiff_t>(poly[j]) * 3];
            centre += Vec3{pmesh->bmin[0] + v[0] * cfg.cs, 0.0f, pmesh->bmin[2] + v[2] * cfg.cs};
        }
        centre /= static_cast<float>(std::max(count, 1));
        std::size_t owner = in.doors.size();
        for (std::size_t d = 0; d < in.doors.size(); ++d) {
            if (DoorArea(d) != area) continue;
            // The first door with this id is the fallback if no box contains the centre. With 64
            // doors, doors 1 and 63 share id 2, and the box test tells them apart.
            if (owner == in.doors.size()) owner = d;
            // Two cells of slack on each side allow for voxel rounding and contour simplification,
            // which can move a polygon's centre slightly out of the exact box.
            const Vec3 half = in.doors[d].size * 0.5f + Vec3{2.0f * cfg.cs};
            const Vec3 off = glm::abs(centre - in.doors[d].center);
            if (off.x <= half.x && off.z <= half.z) {
                owner = d;
                break;
            }
        }
        if (owner < in.doors.size())
            out.doorPolygons[owner].push_back(static_cast<std::uint32_t>(p));
    }
    for (int p = 0; p < pmesh->npolys; ++p) pmesh->flags[p] = flags[static_cast<std::size_t>(p)];

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These are world units, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    std::copy_n(pmesh->bmin, 3, params.bmin);
    std::copy_n(pmesh->bmax, 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // Lets Detour find the polygons near a point through a tree instead of testing each one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return failed("Detour tile data");
    out.tile.assign(data, data + size);
    // Detour allocated the buffer, so it goes back through dtFree once the bytes are copied.
    dtFree(data);
    out.polygonCount = pmesh->npolys;
    out.buildMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return out;
}

// Saved form: "CDNM", version, then length-prefixed tile bytes, doors and their polygons. The
// tile is Detour's own little-endian layout; it is loaded on the machine that built it.
namespace {

constexpr std::uint32_t kMagic = 0x4d4e4443;  // "CDNM"
// Has to rise whenever the field order or the layout of NavDoorArea changes, since Deserialize
// accepts only an equal number.
constexpr std::uint32_t kVersion = 1;

void Put(std::vector<std::uint8_t>& out, const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}
// Writes the machine's own byte order; on a machine of the opposite order the magic reads reversed
// and the data is refused.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put(out, &v, sizeof v);
}

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool Get(void* p, std::size_t n) {
        // at never exceeds the size, so the subtraction cannot wrap. With 4 bytes left, a request
        // for 8 fails and leaves both at and the target unchanged.
        if (bytes.size() - at < n) return false;
        std::memcpy(p, bytes.data() + at, n);
        at += n;
        return true;
    }
    bool U32(std::uint32_t& v) { return Get(&v, sizeof v); }
};

}  // namespace

// buildMilliseconds is not written, so a loaded mesh does not carry the build time.
std::vector<std::uint8_t> NavMeshData::Serialize() const {
    std::vector<std::uint8_t> out;
    PutU32(out, kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(polygonCount));
    PutU32(out, static_cast<std::uint32_t>(tile.size()));
    Put(out, tile.data(), tile.size());
    PutU32(out, static_cast<std::uint32_t>(doors.size()));
    for (std::size_t i = 0; i < doors.size(); ++i) {
        // Copied as raw memory, so the struct's size and any padding are part of the format.
        Put(out, &doors[i], sizeof(NavDoorArea));
        // A door without a list is written with a count of 0, which keeps doors and lists paired
        // when read back.
        const auto& polys =
            i < doorPolygons.size() ? doorPolygons[i] : std::vector<std::uint32_t>{};
        PutU32(out, static_cast<std::uint32_t>(polys.size()));
        Put(out, polys.data(), polys.size() * sizeof(std::uint32_t));
    }
    return out;
}

std::optional<NavMeshData> NavMeshData::Deserialize(std::span<const std::uint8_t> bytes) {
    Reader r{bytes};
    std::uint32_t magic = 0, version = 0, polys = 0, tileSize = 0, doorCount = 0;
    if (!r.U32(magic) || magic != kMagic || !r.U32(version) || version != kVersion)
        return std::nullopt;
    NavMeshData d;
    // No count can exceed the length of the whole input, so a corrupt one is refused before resize
    // allocates for it. The door and polygon counts below are checked the same way.
    if (!r.U32(polys) || !r.U32(tileSize) || tileSize > bytes.size()) return std::nullopt;
    d.polygonCount = static_cast<int>(polys);
    d.tile.resize(tileSize);
    if (!r.Get(d.tile.data(), tileSize) || !r.U32(doorCount) || doorCount > bytes.size())
        return std::nullopt;
    d.doors.resize(doorCount);
    d.doorPolygons.resize(doorCount);
    for (std::uint32_t i = 0; i < doorCount; ++i) {
        std::uint32_t n = 0;
        if (!r.Get(&d.doors[i], sizeof(NavDoorArea)) || !r.U32(n) || n > bytes.size())
            return std::nullopt;
        d.doorPolygons[i].resize(n);
        if (!r.Get(d.doorPolygons[i].data(), n * sizeof(std::uint32_t))) return std::nullopt;
    }
    // Leftover bytes mean the input is not exactly one saved mesh, so it is refused as well.
    if (r.at != bytes.size()) return std::nullopt;
    return d;
}

}  // namespace engine
