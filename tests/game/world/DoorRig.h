#pragma once

#include <memory>
#include <string>
#include <utility>

#include "content/Tuning.h"
#include "content/levels/Doorway.h"
#include "content/scenes/DoorsCast.h"
#include "content/scenes/LevelLooks.h"
#include "content/scenes/SchoolDoors.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/DoorScript.h"
#include "game/world/SwingingDoorScript.h"
#include "tests/game/CastRig.h"

namespace game::test {

/// A doorway of `kind` across a wall along x, centred on (x, z), passed along z.
inline Doorway Opening(DoorKind kind, std::string name, glm::vec2 centre, float width,
                       float height = tuning::level::classroomDoorHeight) {
    Doorway doorway;
    doorway.kind = kind;
    doorway.name = std::move(name);
    doorway.centre = centre;
    doorway.width = width;
    doorway.height = height;
    return doorway;
}

/// The school's cast in a corner, and doors made on request as the level and the cast make
/// them, with sounds and pictures a test can tell apart.
struct DoorRig : CastRig {
    /// The doorway's object, built and wired as the school builds and wires each of its own.
    engine::GameObject& Build(const Doorway& doorway) {
        engine::World& world = scene.ctx.world;
        world.BeginConstruction();
        const LevelLooks looks(scene.ctx);
        SchoolDoors(scene.ctx, scene.map, looks).Place(doorway);
        AddDoor(scene.ctx, doorway);
        world.EndConstruction();
        return *Find(doorway.name);
    }

    /// A classroom door at (0, 0, z): a solid leaf and a 4-deep trigger child carrying the script.
    DoorScript& MakeDoor(float z) {
        Build(
            Opening(DoorKind::ClassroomDoor, "Door", {0.0f, z}, tuning::level::classroomDoorWidth));
        engine::GameObject& triggerObject = *Find("Door_Trigger");
        auto& script = *triggerObject.GetComponent<DoorScript>();
        script.doorOpen = Clip("open");
        script.doorClose = Clip("close");
        script.closed = closed;
        script.open = open;
        script.closedInside = closed;
        script.openInside = open;
        sound = triggerObject.GetComponent<engine::AudioSource>();
        scene.Frame();
        return script;
    }

    /// A body tagged `tag` (a character's or the player's collider) at `position`.
    engine::GameObject& MakeWalker(const std::string& tag, engine::Vec3 position) {
        engine::GameObject& walker = scene.ctx.world.CreateObject(tag + "_Walker");
        walker.tag = tag;
        walker.transform().SetPosition(position);
        walker.AddComponent<engine::BoxCollider>().size = {1.0f, 4.0f, 1.0f};
        walker.AddComponent<engine::Rigidbody>();
        return walker;
    }

    void Click() { Press("Fire1"); }
    /// Whether the teacher heard something since the last call.
    bool Heard() {
        const bool heard = obrik->currentPriority > 0.0f;
        obrik->currentPriority = 0.0f;
        return heard;
    }

    engine::AudioSource* sound = nullptr;
    std::shared_ptr<engine::Material> closed = Look("closed");
    std::shared_ptr<engine::Material> open = Look("open");
    std::shared_ptr<engine::Material> locked = Look("locked");
};

}  // namespace game::test
