/*
 * Turns the doorways of a level into working doors. The player, teacher and controller are looked
 * up once into a Wiring, which then travels with each doorway to the function for its kind, and
 * that function adds the scripts, colliders and pictures. Objects are matched by the doorway's
 * name plus a fixed suffix, so the level must build them under the same names. The cast must exist
 * first, because its pointers are copied into the door scripts here.
 */
#include "content/scenes/DoorsCast.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastParts.h"
#include "content/scenes/SceneAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/DoorScript.h"
#include "game/world/EntranceScript.h"
#include "game/world/SwingingDoorScript.h"

namespace game {

namespace {

using engine::GameObject;

// What the door functions share. The pointers stay null when the object isn't in the scene, and
// the doors are then wired with null. Members are initialised in order, so ctx must stay declared
// before assets, which is built from it.
struct Wiring {
    engine::Context& ctx;
    GameObject* player = nullptr;
    ObrikScript* obrik = nullptr;
    GameControllerScript* controller = nullptr;
    SceneAssets assets{ctx};
};

// Looks an object up on behalf of the doors; callers must expect null.
GameObject* Level(engine::Context& ctx, std::string_view name) {
    return FindInLevel(ctx, name, "doors", "left out");
}

// The renderer of one side of a door, or null if that side's object is missing or has no renderer.
engine::MeshRenderer* Face(engine::Context& ctx, const std::string& name) {
    GameObject* face = Level(ctx, name);
    return face != nullptr ? face->GetComponent<engine::MeshRenderer>() : nullptr;
}

// A door can carry both a solid box and a trigger box, so isTrigger picks between them. The first
// match wins, and null means there is none of that sort.
engine::BoxCollider* Box(GameObject& object, bool trigger) {
    for (engine::BoxCollider* box : object.GetComponents<engine::BoxCollider>()) {
        if (box->isTrigger == trigger) return box;
    }
    return nullptr;
}

// The source is put in the effects group here, while the clips go to the door's script.
engine::AudioSource& DoorSource(GameObject& object) {
    auto& source = ComponentOn<engine::AudioSource>(object);
    source.group = engine::AudioGroup::Effects;
    return source;
}

/// An obstacle over the doorway, inactive until a lock switches it on.
GameObject& Obstacle(engine::Context& ctx, GameObject& door, const Doorway& doorway) {
    GameObject& object = ctx.world.CreateObject(doorway.name + "_Obstacle");
    // With false the object keeps its local placing, so it sits at the door's own origin and turns
    // with the door.
    object.transform().SetParent(&door.transform(), false);
    auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
    // Raised by half its height so that it stands on the door's origin: a doorway 10 high gets its
    // centre at 5 and spans 0 to 10.
    obstacle.center = {0.0f, 0.5f * doorway.height, 0.0f};
    obstacle.size = {doorway.width, doorway.height, 1.0f};
    object.SetActive(false);
    return object;
}

// The script lives on the trigger object, while the solid barrier is on the door itself. Both
// objects must exist, or nothing is added to either. Run it once per doorway, since each call
// creates another obstacle.
void WireClassroomDoor(Wiring& w, const Doorway& doorway) {
    GameObject* door = Level(w.ctx, doorway.name);
    GameObject* triggerObject = Level(w.ctx, doorway.name + "_Trigger");
    if (door == nullptr || triggerObject == nullptr) return;
    auto& script = ComponentOn<DoorScript>(*triggerObject);
    DoorSource(*triggerObject);
    script.openingDistance = rules::doorReach;
    script.player = w.player;
    script.obrik = w.obrik;
    script.barrier = Box(*door, false);
    script.trigger = Box(*triggerObject, true);
    script.outside = Face(w.ctx, doorway.name + "_Front");
    script.inside = Face(w.ctx, doorway.name + "_Back");
    script.doorOpen = w.assets.Clip("snd_door_open");
    script.doorClose = w.assets.Clip("snd_door_close");
    script.closed = w.assets.Material("tex_door_closed_front");
    script.open = w.assets.Material("tex_door_open_front");
    script.closedInside = w.assets.Material("tex_door_closed_back");
    script.openInside = w.assets.Material("tex_door_open_back");
    script.obstacle = &Obstacle(w.ctx, *door, doorway);
}

// Here one object holds the script, the trigger and the barrier. Like the obstacle, the barrier is
// added anew on each call, so a doorway must be wired only once.
void WireSwingingDoor(Wiring& w, const Doorway& doorway) {
    GameObject* door = Level(w.ctx, doorway.name);
    if (door == nullptr) return;
    engine::BoxCollider* trigger = Box(*door, true);
    auto& script = ComponentOn<SwingingDoorScript>(*door);
    DoorSource(*door);
    script.gc = w.controller;
    script.obrik = w.obrik;
    // Unlocked on the door's first frame, so it starts out of the way.
    auto& barrier = door->AddComponent<engine::BoxCollider>();
    // The barrier copies the trigger's box, so a locked door blocks the same space that notices a
    // visitor. Without a trigger it keeps the collider's default box.
    if (trigger != nullptr) {
        barrier.center = trigger->center;
        barrier.size = trigger->size;
    }
    barrier.SetEnabled(false);
    script.barrier = &barrier;
    script.obstacle = &Obstacle(w.ctx, *door, doorway);
    script.trigger = trigger;
    script.outside = Face(w.ctx, doorway.name + "_Front");
    script.inside = Face(w.ctx, doorway.name + "_Back");
    script.closed = w.assets.Material("tex_swing_closed");
    script.open = w.assets.Material("tex_swing_open");
    script.locked = w.assets.Material("tex_swing_locked");
    script.doorOpen = w.assets.Clip("snd_swing");
}

// The gate only gets its script, its map material and the face to show it on: no collider, sound
// or obstacle.
void WireGate(Wiring& w, const Doorway& doorway) {
    GameObject* gate = Level(w.ctx, doorway.name);
    if (gate == nullptr) return;
    auto& script = ComponentOn<EntranceScript>(*gate);
    script.gc = w.controller;
    script.map = w.assets.Material("tex_exit_gate_map");
    script.wall = Face(w.ctx, doorway.name + "_Look");
}

// An open doorway has nothing to wire. A new DoorKind needs its own case here, or its doors do
// nothing.
void WireDoorway(Wiring& w, const Doorway& doorway) {
    switch (doorway.kind) {
        case DoorKind::ClassroomDoor:
            WireClassroomDoor(w, doorway);
            break;
        case DoorKind::SwingingDoor:
            WireSwingingDoor(w, doorway);
            break;
        case DoorKind::Gate:
            WireGate(w, doorway);
            break;
        case DoorKind::Open:
            break;
    }
}

/// The cast the doors report to, found by name.
Wiring CastOf(engine::Context& ctx) {
    Wiring w{ctx};
    w.player = Level(ctx, characterNames::player);
    if (GameObject* teacher = Level(ctx, characterNames::hearingTeacher)) {
        w.obrik = teacher->GetComponent<ObrikScript>();
    }
    if (GameObject* controller = Level(ctx, "Game Controller")) {
        w.controller = controller->GetComponent<GameControllerScript>();
    }
    return w;
}

}  // namespace

// The cast is looked up once for the whole map.
void AddDoors(engine::Context& ctx, const LevelMap& map) {
    Wiring w = CastOf(ctx);
    for (const Doorway& doorway : map.doorways) WireDoorway(w, doorway);
}

// Looks the cast up afresh, so it picks up whoever is in the scene at the time of the call.
void AddDoor(engine::Context& ctx, const Doorway& doorway) {
    Wiring w = CastOf(ctx);
    WireDoorway(w, doorway);
}

}  // namespace game
