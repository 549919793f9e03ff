/*
 * Turns the level's wall and floor lists into three things at once: boxes and quads to draw,
 * colliders, and input for the navigation build. BuildSurfaces must run first, and once, since it
 * fills the batch and the navigation input; BuildNavigation then adds the doors and starts the
 * build. Walls go in before posts, because trimming a wall's ends is what records where posts are
 * needed. What is drawn can stand taller than what is solid: the raised part of the facade is only
 * a look.
 */
#include "content/scenes/SchoolGeometry.h"

#include <cmath>

#include "content/Tuning.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {

constexpr float kThickness = tuning::level::wallThickness;
constexpr float kSlab = 1.0f;  // floor and ceiling colliders' depth

// World box of a piece of wall line: `along` from start to end, `across` offset from the line
// with the given depth, between two heights.
void WallBox(const WallSegment& wall, float start, float end, float offset, float depth,
             float bottom, float top, engine::Vec3& centre, engine::Vec3& size) {
    const float mid = 0.5f * (start + end);
    const float line = wall.Across() + offset;
    const float height = top - bottom;
    // The same lengths go to different axes: a wall along x is long in x and thin in z, one along
    // z the reverse.
    if (wall.axis == EdgeAxis::AlongX) {
        centre = {mid, bottom + 0.5f * height, line};
        size = {end - start, height, depth};
    } else {
        centre = {line, bottom + 0.5f * height, mid};
        size = {depth, height, end - start};
    }
}

}  // namespace

SchoolGeometry::SchoolGeometry(engine::Context& ctx, const LevelMap& map,
                               const LevelGeometry& geometry, const LevelLooks& looks)
    : ctx_(ctx), map_(map), geometry_(geometry), looks_(looks) {}

void SchoolGeometry::BuildSurfaces() {
    // Both holders must exist before the first AddWall or AddFloor, which hang their colliders on
    // them.
    walls_ = &ctx_.world.CreateObject("Walls");
    walls_->layer = tuning::layers::level;
    floors_ = &ctx_.world.CreateObject("Floors");
    floors_->layer = tuning::layers::level;
    for (const WallSegment& wall : geometry_.walls) AddWall(wall);
    for (const Doorway& doorway : map_.doorways) {
        if (doorway.kind == DoorKind::Gate) AddGateFacade(doorway);
    }
    AddPosts();
    for (const FloorRect& rect : geometry_.floors) AddFloor(rect);
}

bool SchoolGeometry::BuildNavigation() {
    for (const DoorwayBox& box : geometry_.doorwayBoxes) {
        // A plain opening has no door to register, so only its floor counts.
        if (map_.doorways[static_cast<std::size_t>(box.doorway)].kind == DoorKind::Open) continue;
        navigation.AddDoor(0.5f * (box.min + box.max), box.max - box.min);
    }
    // Without a navigation world the input is still collected, but nothing is built and the caller
    // gets false.
    if (ctx_.navigation == nullptr) return false;
    return ctx_.navigation->Build(navigation);
}

FloorKind SchoolGeometry::KindOf(int room) const {
    return map_.rooms[static_cast<std::size_t>(room)].kind;
}

std::shared_ptr<engine::Material> SchoolGeometry::SideMaterial(const WallSegment& wall,
                                                               bool front) const {
    if (wall.kind == WallKind::Window) return looks_.window;
    const int room = front ? wall.frontRoom : wall.backRoom;
    const int other = front ? wall.backRoom : wall.frontRoom;
    if (room >= 0) return looks_.WallFor(KindOf(room));
    // The side facing the void: a fence round outside ground, the facade round the building.
    if (other >= 0 && KindOf(other) == FloorKind::Outside) return looks_.fence;
    return looks_.facade;
}

// Tells whether a wall's end is the edge of a doorway on the same line: a doorway centred at 10
// and 4 wide has its edges at 8 and 12. The tolerance absorbs rounding.
bool SchoolGeometry::EndsAtGap(const WallSegment& wall, float along) const {
    for (const Doorway& doorway : map_.doorways) {
        if (doorway.axis != wall.axis) continue;
        const float line = doorway.axis == EdgeAxis::AlongX ? doorway.centre.y : doorway.centre.x;
        if (std::fabs(line - wall.Across()) > 1e-3f) continue;
        const float centre = doorway.axis == EdgeAxis::AlongX ? doorway.centre.x : doorway.centre.y;
        const float half = 0.5f * doorway.width;
        if (std::fabs(along - (centre - half)) < 1e-3f ||
            std::fabs(along - (centre + half)) < 1e-3f) {
            return true;
        }
    }
    return false;
}

// Tells whether a wall, lintels aside, passes through the point. Its two ends do not count, so
// callers probe a little to one side of a joint.
bool SchoolGeometry::Covers(EdgeAxis axis, float line, float along) const {
    for (const WallSegment& wall : geometry_.walls) {
        if (wall.axis != axis || wall.doorway >= 0 || std::fabs(wall.Across() - line) > 1e-3f) {
            continue;
        }
        if (wall.Along(wall.a) < along && along < wall.Along(wall.b)) return true;
    }
    return false;
}

// Walls are centred on their lines, so where lines meet their boxes would overlap and their
// faces fight. A wall that goes on along its line keeps its end; one that runs into a wall
// across stops at that wall's face; at a corner or a free end both stop short and a post fills
// the corner square.
SchoolGeometry::EndJoin SchoolGeometry::JoinAt(const WallSegment& wall, float along,
                                               float away) const {
    constexpr float kStep = 0.01f;
    // Tested first: trimming a wall beside a doorway would leave a slit between it and the
    // opening's edge.
    if (EndsAtGap(wall, along)) return EndJoin::Keep;
    if (Covers(wall.axis, wall.Across(), along + away * kStep)) return EndJoin::Keep;
    const EdgeAxis across = wall.axis == EdgeAxis::AlongX ? EdgeAxis::AlongZ : EdgeAxis::AlongX;
    // For a wall across, line and position swap roles. Take an end at x 10 on line z 5: a wall on
    // x 10 running from z 0 to 20 is found at both 4.99 and 5.01, so this end runs into it. One
    // that starts at z 5 is found at 5.01 alone, which makes a corner.
    if (Covers(across, along, wall.Across() - kStep) &&
        Covers(across, along, wall.Across() + kStep)) {
        return EndJoin::Trim;
    }
    return EndJoin::TrimWithPost;
}

void SchoolGeometry::AddWall(const WallSegment& wall) {
    float start = wall.Along(wall.a);
    float end = wall.Along(wall.b);
    const bool lintel = wall.doorway >= 0;
    // A lintel keeps its full length, since the walls beside its opening keep their ends too.
    if (!lintel) {
        const auto trimEnd = [&](float& at, float away) {
            const EndJoin join = JoinAt(wall, at, away);
            if (join == EndJoin::Keep) return;
            if (join == EndJoin::TrimWithPost) {
                // Recorded before the end moves, so the post is centred where the lines meet.
                posts_.push_back(wall.axis == EdgeAxis::AlongX ? glm::vec2(at, wall.Across())
                                                               : glm::vec2(wall.Across(), at));
            }
            // Moves the end inwards by half a thickness: away is -1 at the start, which grows, and
            // +1 at the end, which shrinks.
            at -= away * 0.5f * kThickness;
        };
        trimEnd(start, -1.0f);
        trimEnd(end, 1.0f);
    }

    const bool frontOutside = wall.frontRoom >= 0 && KindOf(wall.frontRoom) == FloorKind::Outside;
    const bool backOutside = wall.backRoom >= 0 && KindOf(wall.backRoom) == FloorKind::Outside;
    const bool frontIndoor = wall.frontRoom >= 0 && IsIndoor(KindOf(wall.frontRoom));
    const bool backIndoor = wall.backRoom >= 0 && IsIndoor(KindOf(wall.backRoom));
    // Seen from the grounds the school stands taller than a room, which also hides a raised
    // gate above its doorway.
    const float facadeTop = tuning::level::facadeHeight;
    // Raised only between the grounds and an indoor room, and only if the piece reaches full room
    // height; a lower one keeps its own top.
    const bool raiseFront = frontOutside && backIndoor && wall.top >= tuning::level::wallHeight;
    const bool raiseBack = backOutside && frontIndoor && wall.top >= tuning::level::wallHeight;
    AddWallHalf(wall, true, start, end, raiseFront ? facadeTop : wall.top);
    AddWallHalf(wall, false, start, end, raiseBack ? facadeTop : wall.top);

    engine::Vec3 centre;
    engine::Vec3 size;
    WallBox(wall, start, end, 0.0f, kThickness, wall.bottom, wall.top, centre, size);
    AddCollider(*walls_, centre, size);
    // A lintel hangs over an opening that agents walk through, so it must not enter the navigation
    // input as an obstacle.
    if (!lintel) navigation.AddSolidBox(centre, size);
}

void SchoolGeometry::AddWallHalf(const WallSegment& wall, bool front, float start, float end,
                                 float top) {
    engine::Vec3 centre;
    engine::Vec3 size;
    // Each half is half as thick and shifted by a quarter, so it runs from the wall's line to one
    // face, and each side can have its own material and height.
    const float offset = (front ? -0.25f : 0.25f) * kThickness;
    WallBox(wall, start, end, offset, 0.5f * kThickness, wall.bottom, top, centre, size);
    batch.AddBox(SideMaterial(wall, front), centre, size);
}

void SchoolGeometry::AddPosts() {
    std::vector<glm::vec2> done;
    for (const glm::vec2 post : posts_) {
        bool seen = false;
        // Each wall trimmed at a corner records it, so two walls give the same point twice; a
        // second post would coincide with the first.
        for (const glm::vec2 other : done) seen = seen || glm::distance(post, other) < 1e-3f;
        if (seen) continue;
        done.push_back(post);
        AddPost(post);
    }
}

// The corner square shows only towards the rooms round the outside of the corner: it takes
// their look, and the facade's height where the grounds see it.
void SchoolGeometry::AddPost(glm::vec2 at) {
    constexpr float kProbe = 2.0f;
    // Sums the directions in which walls leave the post. Walls towards +x and +z give (1, 1), so
    // outward is the opposite diagonal and the probe lands about 1.41 units away on each axis.
    glm::vec2 inward{0.0f};
    for (const glm::vec2 step :
         {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
        const bool alongX = step.y == 0.0f;
        if (Covers(alongX ? EdgeAxis::AlongX : EdgeAxis::AlongZ, alongX ? at.y : at.x,
                   alongX ? at.x + 0.01f * step.x : at.y + 0.01f * step.y)) {
            inward += step;
        }
    }
    // With no wall found, or opposite ones cancelling out, the sum has no direction and cannot be
    // normalized; -z stands in.
    const glm::vec2 outward =
        glm::length(inward) > 0.0f ? -glm::normalize(inward) : glm::vec2(0.0f, -1.0f);
    const int outer = map_.RoomAtPoint(at + kProbe * outward);
    bool indoorNear = false;
    for (const glm::vec2 corner :
         {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)}) {
        const int room = map_.RoomAtPoint(at + kProbe * corner);
        indoorNear = indoorNear || (room >= 0 && IsIndoor(KindOf(room)));
    }
    const bool outside = outer < 0 || KindOf(outer) == FloorKind::Outside;
    // Later lines win: the facade first, then the outer room's own look, and the fence when no
    // indoor room is near.
    std::shared_ptr<engine::Material> material = looks_.facade;
    if (!outside) material = looks_.WallFor(KindOf(outer));
    if (!indoorNear) material = looks_.fence;
    // Towards the void the post keeps wall height; it is raised only where an outside room lies
    // beyond the corner.
    const bool raised = outer >= 0 && outside && indoorNear;
    const float top = raised ? tuning::level::facadeHeight : tuning::level::wallHeight;
    batch.AddBox(material, {at.x, 0.5f * top, at.y}, {kThickness, top, kThickness});
    const float height = tuning::level::wallHeight;
    const engine::Vec3 centre{at.x, 0.5f * height, at.y};
    const engine::Vec3 size{kThickness, height, kThickness};
    AddCollider(*walls_, centre, size);
    navigation.AddSolidBox(centre, size);
}

void SchoolGeometry::AddGateFacade(const Doorway& gate) {
    // A hair below the raised gate's bottom face, which would otherwise flicker against it.
    constexpr float kCover = 0.05f;
    const float bottom = tuning::level::gateHeight - kCover;
    const float top = tuning::level::facadeHeight;
    const engine::Vec3 centre{gate.centre.x, 0.5f * (bottom + top), gate.centre.y};
    const engine::Vec3 size = gate.axis == EdgeAxis::AlongX
                                  ? engine::Vec3{gate.width, top - bottom, kThickness}
                                  : engine::Vec3{kThickness, top - bottom, gate.width};
    batch.AddBox(looks_.facade, centre, size);
}

void SchoolGeometry::AddFloor(const FloorRect& rect) {
    const FloorKind kind = KindOf(rect.room);
    const glm::vec2 extent = rect.max - rect.min;
    batch.AddQuad(looks_.FloorFor(kind), {rect.min.x, 0.0f, rect.min.y}, {extent.x, 0.0f, 0.0f},
                  {0.0f, 0.0f, extent.y});
    const engine::Vec3 middle{0.5f * (rect.min.x + rect.max.x), 0.0f,
                              0.5f * (rect.min.y + rect.max.y)};
    // The slab is sunk by half its depth, so its top face is exactly at y 0.
    AddCollider(*floors_, middle - engine::Vec3{0.0f, 0.5f * kSlab, 0.0f},
                {extent.x, kSlab, extent.y});
    navigation.AddFloorRect(rect.min.x, rect.min.y, rect.max.x, rect.max.y, 0.0f);
    if (!IsIndoor(kind)) return;
    const float height = tuning::level::wallHeight;
    // The two edges are swapped compared with the floor's quad, which turns the face down into the
    // room.
    batch.AddQuad(looks_.ceiling, {rect.min.x, height, rect.min.y}, {0.0f, 0.0f, extent.y},
                  {extent.x, 0.0f, 0.0f});
    AddCollider(*floors_, middle + engine::Vec3{0.0f, height + 0.5f * kSlab, 0.0f},
                {extent.x, kSlab, extent.y});
}

void SchoolGeometry::AddCollider(engine::GameObject& holder, engine::Vec3 centre,
                                 engine::Vec3 size) {
    // Many boxes share one holder and carry world coordinates as their centres, so the holder must
    // stay at the origin, unturned and unscaled.
    auto& box = holder.AddComponent<engine::BoxCollider>();
    box.center = centre;
    box.size = size;
}

}  // namespace game
