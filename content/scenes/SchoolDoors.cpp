/*
 * Creates one object per doorway, with children for its looks and trigger where the doorway's kind
 * calls for them. Each object is placed at the doorway's centre and turned to face through it, so
 * boxes and faces can be laid out in the door's own axes: x across the opening, y up and z through
 * it.
 */
#include "content/scenes/SchoolDoors.h"

#include "content/Tuning.h"
#include "content/scenes/SchoolProps.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

constexpr float kLeafDepth = 0.5f;
constexpr float kFaceGap = 0.01f;      // each face just outside the leaf's box
constexpr float kTriggerDepth = 4.0f;  // characters open a door on reaching this box

// A door in a wall along x is passed along z: its object faces +z; along z it faces +x.
float DoorYaw(const Doorway& doorway) {
    return doorway.axis == EdgeAxis::AlongX ? 0.0f : 90.0f;
}

engine::Vec3 FloorPoint(const Doorway& doorway, float y = 0.0f) {
    // The centre is a point on the floor plan, so its y is the world's z.
    return {doorway.centre.x, y, doorway.centre.y};
}

}  // namespace

SchoolDoors::SchoolDoors(engine::Context& ctx, const LevelMap& map, const LevelLooks& looks)
    : ctx_(ctx), map_(map), looks_(looks) {}

void SchoolDoors::Build() {
    for (const Doorway& doorway : map_.doorways) Place(doorway);
}

void SchoolDoors::Place(const Doorway& doorway) {
    switch (doorway.kind) {
        case DoorKind::ClassroomDoor:
            AddClassroomDoor(doorway);
            break;
        case DoorKind::SwingingDoor:
            AddSwingingDoor(doorway);
            break;
        case DoorKind::Gate:
            AddGate(doorway);
            break;
        case DoorKind::Open:
            // A plain opening gets a bare marker, with no box and no look.
            MakePlaced(ctx_, doorway.name, FloorPoint(doorway), DoorYaw(doorway));
            break;
    }
}

void SchoolDoors::AddClassroomDoor(const Doorway& doorway) {
    engine::GameObject& door =
        MakePlaced(ctx_, doorway.name, FloorPoint(doorway), DoorYaw(doorway));
    door.tag = "Door";
    door.layer = tuning::layers::doors;
    const engine::Vec3 centre{0.0f, 0.5f * doorway.height, 0.0f};
    // The leaf itself is solid; the deeper trigger below is what notices characters.
    AddBox(door, centre, {doorway.width, doorway.height, kLeafDepth}, false);
    const engine::Vec3 face{doorway.width, doorway.height, 0.0f};
    // Half of 0.5 plus 0.01: the faces sit 0.26 from the door's middle.
    const float out = 0.5f * kLeafDepth + kFaceGap;
    AddLook(ctx_, door, doorway.name + "_Front", centre + engine::Vec3{0.0f, 0.0f, -out}, face,
            looks_.Material("tex_door_closed_front"));
    // The back face is turned by 180 degrees so that it looks away from the leaf, as the front one
    // does.
    AddLook(ctx_, door, doorway.name + "_Back", centre + engine::Vec3{0.0f, 0.0f, out}, face,
            looks_.Material("tex_door_closed_back"), 180.0f);
    engine::GameObject& trigger =
        MakePlaced(ctx_, doorway.name + "_Trigger", FloorPoint(doorway), DoorYaw(doorway), &door);
    trigger.tag = "Door";
    trigger.layer = tuning::layers::doors;
    // Four units deep, the trigger reaches 2 to each side of the door's middle, 1.75 past the
    // solid leaf, so it is touched before the leaf stops anyone.
    AddBox(trigger, centre, {doorway.width, doorway.height, kTriggerDepth}, true);
}

void SchoolDoors::AddSwingingDoor(const Doorway& doorway) {
    engine::GameObject& door =
        MakePlaced(ctx_, doorway.name, FloorPoint(doorway), DoorYaw(doorway));
    door.tag = "SwingingDoor";
    door.layer = tuning::layers::doors;
    const engine::Vec3 centre{0.0f, 0.5f * doorway.height, 0.0f};
    // Anyone walks through a swinging door; its script makes it solid while it is locked.
    AddBox(door, centre, {doorway.width, doorway.height, kLeafDepth}, true);
    const engine::Vec3 face{doorway.width, doorway.height, 0.0f};
    const float out = 0.5f * kLeafDepth + kFaceGap;
    AddLook(ctx_, door, doorway.name + "_Front", centre + engine::Vec3{0.0f, 0.0f, -out}, face,
            looks_.Material("tex_swing_closed"));
    // Both faces carry the same picture, unlike a classroom door's.
    AddLook(ctx_, door, doorway.name + "_Back", centre + engine::Vec3{0.0f, 0.0f, out}, face,
            looks_.Material("tex_swing_closed"), 180.0f);
}

void SchoolDoors::AddGate(const Doorway& doorway) {
    // Raised: hidden above its doorway, inside the facade; Lower() brings it down by its height.
    engine::GameObject& gate = MakePlaced(
        ctx_, doorway.name, FloorPoint(doorway, tuning::level::gateRaisedY), DoorYaw(doorway));
    gate.layer = tuning::layers::level;
    // Relative to the gate, so box and look come down with it when it is lowered.
    const engine::Vec3 centre{0.0f, 0.5f * doorway.height, 0.0f};
    const engine::Vec3 size{doorway.width, doorway.height, kLeafDepth};
    AddBox(gate, centre, size, false);
    // The look takes the full size of the box, depth included, where the doors have two flat
    // faces.
    AddLook(ctx_, gate, doorway.name + "_Look", centre, size, looks_.Material("tex_exit_gate"));
}

}  // namespace game
