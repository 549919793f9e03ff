#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Collider;
class GameObject;
struct Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class ObrikScript;

/// A classroom door. The player opens it by pressing "Fire1" while looking at its trigger from
/// close enough; characters tagged "NPC" open it by standing in that trigger. It closes 3 s
/// after the last opening, can be locked for a while and silenced for four openings.
///
/// It lives on the object that carries `trigger`, since the characters' contacts arrive there.
class DoorScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DoorScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

    /// The player must be strictly closer than this to the door's position [units].
    float openingDistance = 0.0f;
    engine::Ref<engine::GameObject> player;
    /// Told about the player's openings.
    engine::Ref<ObrikScript> obrik;
    /// Blocks the doorway while closed.
    engine::Ref<engine::Collider> barrier;
    /// What the look ray must hit first.
    engine::Ref<engine::Collider> trigger;
    /// Switched together with `barrier`.
    engine::Ref<engine::Collider> invisibleBarrier;
    engine::Ref<engine::MeshRenderer> inside;
    engine::Ref<engine::MeshRenderer> outside;
    std::shared_ptr<engine::AudioClip> doorOpen;
    std::shared_ptr<engine::AudioClip> doorClose;
    std::shared_ptr<engine::Material> closed;
    std::shared_ptr<engine::Material> open;
    bool bDoorOpen = false;
    /// The door refuses to open.
    bool bDoorLocked = false;
    /// Remaining silent openings.
    int silentOpens = 0;
    /// Time until the door closes by itself [s].
    float openTime = 0.0f;
    /// Remaining lock time [s].
    float lockTime = 0.0f;
    /// Taken from the door's object at start.
    engine::Ref<engine::AudioSource> myAudio;

    /// The inside face's own pictures; empty, it shows `closed` and `open` like the outside.
    std::shared_ptr<engine::Material> closedInside;
    std::shared_ptr<engine::Material> openInside;
    /// A navigation obstacle over the doorway, active while the door is locked: characters
    /// follow the navigation mesh, not the colliders, and would walk through a locked door.
    engine::Ref<engine::GameObject> obstacle;

    bool DoorLocked() const { return bDoorLocked; }

    void OpenDoor();
    /// Locks for `time` seconds; an open door stays open until its timer runs out.
    void LockDoor(float time);
    void UnlockDoor();
    /// The next four openings by the player make no sound and are not heard.
    void SilenceDoor();

private:
    void CloseDoor();
    bool PlayerOpensIt();
    void ShowLook(bool opened);
    void SetBarriers(bool blocking);
    void SyncObstacle();
};

}  // namespace game
