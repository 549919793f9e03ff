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

class GameControllerScript;
class ObrikScript;

/// A hall door that swings open for anyone touching it and shows closed again 2 s later. It
/// blocks nothing unless locked; locked, its barrier and navigation obstacle stop everybody.
class SwingingDoorScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "SwingingDoorScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    /// Its `notebooks` count is the unlock requirement.
    engine::Ref<GameControllerScript> gc;
    engine::Ref<ObrikScript> obrik;
    /// Blocks the doorway while locked.
    engine::Ref<engine::Collider> barrier;
    /// A navigation obstacle, active while locked.
    engine::Ref<engine::GameObject> obstacle;
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::MeshRenderer> inside;
    engine::Ref<engine::MeshRenderer> outside;
    std::shared_ptr<engine::Material> closed;
    std::shared_ptr<engine::Material> open;
    std::shared_ptr<engine::Material> locked;
    /// Swing sound.
    std::shared_ptr<engine::AudioClip> doorOpen;
    std::shared_ptr<engine::AudioClip> obrikDoor;
    /// Time until the door shows closed again [s].
    float openTime = 0.0f;
    /// Remaining lock time [s].
    float lockTime = 0.0f;
    bool bDoorOpen = false;
    bool bDoorLocked = false;
    /// The notebook requirement has been met once.
    bool requirementMet = false;
    /// Taken from the door's object at start.
    engine::Ref<engine::AudioSource> myAudio;

    void LockDoor(float time);
    void UnlockDoor();

private:
    void ShowLook(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
