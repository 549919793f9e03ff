/*
 * Picks spots for flat pictures on the level's walls and adds them as quads to the shared batch.
 * Each pass reads the finished wall list and the room kinds, decides which wall and which face to
 * use, and leaves the placing to OnWall. A wall has its front room on the lower side of its line
 * and its back room on the upper; a negative index means no room there.
 */
#include "content/scenes/SchoolDecor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Tuning.h"

namespace game {

namespace {

// Half the thickness reaches the wall's face; the extra 0.02 keeps the picture from flickering
// against it.
constexpr float kOffWall = 0.5f * tuning::level::wallThickness + 0.02f;
constexpr float kBoardWidth = 8.0f;  // the chalkboard picture is twice as wide as high
constexpr float kBoardHeight = 4.0f;
constexpr float kBoardBottom = 3.0f;
constexpr float kLockerWidth = 5.0f;  // one picture: two lockers
constexpr float kLockerHeight = 7.0f;
constexpr int kMostLockers = 4;
constexpr float kSignWidth = 4.0f;  // the sign pictures are twice as wide as high
constexpr float kSignHeight = 2.0f;

// Leaves out lintels, windows and pieces that start above the floor, where a picture could end up
// across an opening.
bool FullWall(const WallSegment& wall) {
    return wall.doorway < 0 && wall.bottom <= 0.0f && wall.kind == WallKind::Plain;
}

}  // namespace

SchoolDecor::SchoolDecor(const LevelMap& map, const LevelGeometry& geometry,
                         const LevelLooks& looks, engine::StaticBatch& batch)
    : map_(map), geometry_(geometry), looks_(looks), batch_(batch) {}

FloorKind SchoolDecor::KindOf(int room) const {
    return map_.rooms[static_cast<std::size_t>(room)].kind;
}

void SchoolDecor::Build() {
    AddChalkboards();
    for (const WallSegment& wall : geometry_.walls) {
        // AddLockers looks up the kind of both rooms, so a wall with nothing on one side must be
        // skipped here.
        if (!FullWall(wall) || wall.frontRoom < 0 || wall.backRoom < 0) continue;
        AddLockers(wall, true);
        AddLockers(wall, false);
    }
    AddSigns();
}

void SchoolDecor::AddChalkboards() {
    const auto board = looks_.Material("tex_chalkboard");
    for (std::size_t room = 0; room < map_.rooms.size(); ++room) {
        if (map_.rooms[room].kind != FloorKind::Classroom) continue;
        const WallSegment* best = nullptr;
        bool bestFront = false;
        for (const WallSegment& wall : geometry_.walls) {
            // Leaves at least one unit free on each side of a centred board.
            if (!FullWall(wall) || wall.Length() < kBoardWidth + 2.0f) continue;
            const bool front = wall.frontRoom == static_cast<int>(room);
            if (!front && wall.backRoom != static_cast<int>(room)) continue;
            // On equal lengths the first wall found stays.
            if (best == nullptr || wall.Length() > best->Length()) {
                best = &wall;
                bestFront = front;
            }
        }
        if (best == nullptr) continue;
        const float middle = 0.5f * (best->Along(best->a) + best->Along(best->b));
        OnWall(board, *best, bestFront, middle, kBoardWidth, kBoardBottom, kBoardHeight);
    }
}

// Lockers line the halls where a classroom or another room is behind the wall.
void SchoolDecor::AddLockers(const WallSegment& wall, bool front) {
    const int side = front ? wall.frontRoom : wall.backRoom;
    const int behind = front ? wall.backRoom : wall.frontRoom;
    if (KindOf(side) != FloorKind::Hall) return;
    const FloorKind other = KindOf(behind);
    if (other != FloorKind::Classroom && other != FloorKind::Room) return;
    // At least two units of wall stay free: a wall 14 long gives 12 / 5, so two pictures; one of
    // 60 would give eleven and is cut to four. Walls shorter than 7 get none.
    const int count =
        std::min(kMostLockers, static_cast<int>(std::floor((wall.Length() - 2.0f) / kLockerWidth)));
    if (count <= 0) return;
    const auto lockers = looks_.Material("tex_locker");
    // Centre of the first picture, with the row centred on the wall: three pictures stand at -5, 0
    // and +5 from its middle.
    const float start = 0.5f * (wall.Along(wall.a) + wall.Along(wall.b)) -
                        0.5f * kLockerWidth * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        OnWall(lockers, wall, front, start + kLockerWidth * static_cast<float>(i), kLockerWidth,
               0.0f, kLockerHeight);
    }
}

// A sign above a doorway, on the lintel's face towards the hall.
void SchoolDecor::AddSigns() {
    for (const WallSegment& lintel : geometry_.walls) {
        if (lintel.doorway < 0) continue;
        const Doorway& doorway = map_.doorways[static_cast<std::size_t>(lintel.doorway)];
        // Only the front is tested. If it is no hall, the front room counts as the inner one and
        // the sign goes on the back face.
        const bool frontHall = lintel.frontRoom >= 0 && KindOf(lintel.frontRoom) == FloorKind::Hall;
        const int inner = frontHall ? lintel.backRoom : lintel.frontRoom;
        if (inner < 0) continue;
        const char* sign = nullptr;
        if (KindOf(inner) == FloorKind::Office) sign = "tex_sign_office";
        if (KindOf(inner) == FloorKind::Faculty) sign = "tex_sign_faculty";
        // Tested last, so the exit sign wins over the room's own.
        if (doorway.name == "SwingingDoor_Lobby_Hall") sign = "tex_sign_exit";
        if (sign == nullptr) continue;
        const float along = lintel.Along(doorway.centre);
        // Centres the sign in the lintel's height: on a lintel from 7 to 10 it starts at 7.5.
        const float bottom = lintel.bottom + 0.5f * (lintel.top - lintel.bottom - kSignHeight);
        OnWall(looks_.Material(sign), lintel, frontHall, along, kSignWidth, bottom, kSignHeight);
    }
}

void SchoolDecor::OnWall(const std::shared_ptr<engine::Material>& material, const WallSegment& wall,
                         bool front, float along, float width, float bottom, float height) {
    // Seen from the room: from the front (lower) side a wall along x runs right to +x, one
    // along z to -z; from the back the other way.
    const float line = wall.Across();
    const float across = line + (front ? -kOffWall : kOffWall);
    const float right = (wall.axis == EdgeAxis::AlongX) == front ? 1.0f : -1.0f;
    // The quad starts at the viewer's left: centred at 10 with width 4 and right = -1, it starts
    // at 12 and runs to 8, so the picture is not mirrored.
    const float left = along - right * 0.5f * width;
    engine::Vec3 corner;
    engine::Vec3 edge;
    if (wall.axis == EdgeAxis::AlongX) {
        corner = {left, bottom, across};
        edge = {right * width, 0.0f, 0.0f};
    } else {
        corner = {across, bottom, left};
        edge = {0.0f, 0.0f, right * width};
    }
    batch_.AddQuad(material, corner, edge, {0.0f, height, 0.0f}, engine::UvMode::Stretch);
}

}  // namespace game
