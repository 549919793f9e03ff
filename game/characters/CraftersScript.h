#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class CharacterController;
class GameObject;
class NavMeshAgent;
class RendererComponent;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameControllerScript;

/// The crafters, a shy character. Steered by the school's zones, it shows itself only far from
/// the player. From seven notebooks on, being watched for a full second makes it angry for good:
/// it changes its look, announces itself and rushes the player ever faster. Its catch carries
/// the player and the hearing teacher to fixed places, face to face, and then it is gone.
class CraftersScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "CraftersScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Chasing the player, for good.
    bool angry = false;
    /// The player watches it, shown and in view, in this physics step.
    bool gettingAngry = false;
    /// Seconds of being watched, falling again when not [s].
    float anger = 0.0f;
    /// It stays shown whatever the distances while above 0 [s].
    float forceShowTime = 0.0f;
    engine::Ref<engine::GameObject> player;
    /// The player's capsule, off while the catch moves the player.
    engine::Ref<engine::CharacterController> cc;
    /// The hearing teacher, carried off with the player.
    engine::Ref<engine::GameObject> obrik;
    engine::Ref<engine::NavMeshAgent> obrikAgent;
    /// Shows its body.
    engine::Ref<engine::GameObject> sprite;
    engine::Ref<GameControllerScript> gc;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;
    /// Being in a camera's view means being in view.
    engine::Ref<engine::RendererComponent> craftersRenderer;
    /// Takes `angrySprite` when it turns angry.
    engine::Ref<engine::SpriteRenderer> spriteImage;
    std::shared_ptr<engine::Sprite> angrySprite;
    /// Its own source, taken at start.
    engine::Ref<engine::AudioSource> audioDevice;
    std::shared_ptr<engine::AudioClip> aud_Intro;
    /// Started again whenever the source falls silent during the chase.
    std::shared_ptr<engine::AudioClip> aud_Loop;

    /// Sends the shy crafters to `location`; a flee order keeps it shown for 3 s. An angry
    /// crafters, or one whose agent is off, ignores it.
    void GiveLocation(engine::Vec3 location, bool flee);
    void TargetPlayer();

private:
    void GrowAnger(float dt);
    void TurnAngry();
    void Chase(float dt);
    void ShowWhenFar();
    bool WatchedByPlayer();
    void CarryOff();
    void PlaceTeacher(engine::Vec3 drop);
    void TurnPlayerToTeacher();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
