#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/DoorScript.h"
#include "game/world/SwingingDoorScript.h"
#include "tests/game/schoolwork/SchoolScene.h"

namespace game::test {

/// A silent clip, by default over before the next event a test looks for.
inline std::shared_ptr<engine::AudioClip> DoorClip(const std::string& name, float seconds = 0.1f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 8000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 0);
    return clip;
}

inline std::shared_ptr<engine::Material> Look(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

/// A player at (0, 4, 0) looking along +z through the main camera, the hearing teacher far
/// away, and doors made on request as the school builds them.
struct DoorRig {
    DoorRig() {
        engine::World& world = scene.ctx.world;
        player = &world.CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.0f, 4.0f, 0.0f});
        engine::GameObject& eye = world.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetParent(&player->transform(), false);
        eye.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        eye.AddComponent<engine::Camera>();
        engine::GameObject& teacher = world.CreateObject("Obrik");
        teacher.transform().SetPosition({200.0f, 0.0f, 200.0f});
        obrik = &teacher.AddComponent<ObrikScript>();
        scene.Frame();
    }

    engine::GameObject& Face(engine::GameObject& door, const std::string& name, float z) {
        engine::GameObject& face = scene.ctx.world.CreateObject(name);
        face.transform().SetParent(&door.transform(), false);
        face.transform().SetLocalPosition({0.0f, 4.0f, z});
        face.AddComponent<engine::MeshRenderer>();
        return face;
    }

    /// A classroom door at (0, 0, z): a solid leaf, a 4-deep trigger child carrying the script.
    DoorScript& MakeDoor(float z) {
        engine::World& world = scene.ctx.world;
        world.BeginConstruction();
        engine::GameObject& door = world.CreateObject("Door");
        door.tag = "Door";
        door.layer = 9;
        door.transform().SetPosition({0.0f, 0.0f, z});
        auto& leaf = door.AddComponent<engine::BoxCollider>();
        leaf.center = {0.0f, 4.0f, 0.0f};
        leaf.size = {6.0f, 8.0f, 0.5f};
        engine::GameObject& triggerObject = world.CreateObject("Door_Trigger");
        triggerObject.tag = "Door";
        triggerObject.layer = 9;
        triggerObject.transform().SetParent(&door.transform(), false);
        auto& box = triggerObject.AddComponent<engine::BoxCollider>();
        box.center = {0.0f, 4.0f, 0.0f};
        box.size = {6.0f, 8.0f, 4.0f};
        box.isTrigger = true;
        sound = &triggerObject.AddComponent<engine::AudioSource>();
        engine::GameObject& obstacleObject = world.CreateObject("Door_Obstacle");
        obstacleObject.transform().SetParent(&door.transform(), false);
        obstacleObject.AddComponent<engine::NavMeshObstacle>();
        obstacleObject.SetActive(false);

        auto& script = triggerObject.AddComponent<DoorScript>();
        script.openingDistance = 12.0f;
        script.player = player;
        script.obrik = obrik;
        script.barrier = &leaf;
        script.trigger = &box;
        script.outside = Face(door, "Door_Front", -0.26f).GetComponent<engine::MeshRenderer>();
        script.inside = Face(door, "Door_Back", 0.26f).GetComponent<engine::MeshRenderer>();
        script.doorOpen = DoorClip("open");
        script.doorClose = DoorClip("close");
        script.closed = closed;
        script.open = open;
        script.obstacle = &obstacleObject;
        world.EndConstruction();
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

    void Click() { scene.Press("Fire1"); }
    /// Whether the teacher heard something since the last call.
    bool Heard() {
        const bool heard = obrik->currentPriority > 0.0f;
        obrik->currentPriority = 0.0f;
        return heard;
    }

    SchoolScene scene;
    engine::GameObject* player = nullptr;
    ObrikScript* obrik = nullptr;
    engine::AudioSource* sound = nullptr;
    std::shared_ptr<engine::Material> closed = Look("closed");
    std::shared_ptr<engine::Material> open = Look("open");
    std::shared_ptr<engine::Material> locked = Look("locked");
};

}  // namespace game::test
