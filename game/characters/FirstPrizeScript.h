#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AILocationSelectorScript;

/// Zurud Uduve, a toy on a motor. It cannot turn while it drives: it turns in place until it
/// faces its next path corner, then drives at its roaming speed, or at its running speed while
/// it sees the player. On contact it announces a hug once per wander destination and drives
/// through without braking. The scissors make it spin in place for a while.
class FirstPrizeScript : public engine::Component {
public:
    /// Seconds the scissors make it spin.
    static constexpr float kCrazySeconds = 15.0f;

    std::string_view TypeName() const override { return "FirstPrizeScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Turning in place [degrees/s].
    float turnSpeed = 0.0f;
    /// From its heading to its next path corner [degrees], in (-180, 180].
    float angleDiff = 0.0f;
    /// Driving speed while it does not see the player [units/s].
    float normSpeed = 0.0f;
    /// Driving speed while it sees the player [units/s].
    float runSpeed = 0.0f;
    /// The speed it drives at once it faces its path [units/s].
    float currentSpeed = 0.0f;
    /// Seconds until braking near the destination comes back on.
    float autoBrakeCool = 0.0f;
    /// Seconds of spinning left.
    float crazyTime = 0.0f;
    /// Seconds before it may give up a lost player or take a new destination.
    float coolDown = 0.0f;
    /// Chasing: set at a sighting, cleared when the player is given up.
    bool playerSeen = false;
    /// The hug line has been spoken since the last new wander destination.
    bool hugAnnounced = false;
    engine::Ref<AILocationSelectorScript> wanderer;
    engine::Ref<engine::GameObject> player;
    /// The marker the wander-point picker moves.
    engine::Ref<engine::GameObject> wanderTarget;
    std::array<std::shared_ptr<engine::AudioClip>, 2> aud_Found{};
    std::array<std::shared_ptr<engine::AudioClip>, 2> aud_Lost{};
    std::array<std::shared_ptr<engine::AudioClip>, 2> aud_Hug{};
    std::array<std::shared_ptr<engine::AudioClip>, 2> aud_Random{};
    /// Its voice.
    engine::Ref<engine::AudioSource> audioDevice;
    /// Its motor, pitched with its speed.
    engine::Ref<engine::AudioSource> motorAudio;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;

    /// A new hall destination; now and then a random remark.
    void Wander();
    /// Heads for where the player is now, and holds on to them for half a second.
    void TargetPlayer();
    /// The scissors: it spins in place for 15 s.
    void GoCrazy();

private:
    void CountDown(float dt);
    void MeasureHeading();
    void Drive(float dt);
    void Spin(float dt);
    void PitchMotor();
    bool SeesPlayer();
    void PlayerSighted();
    void PlayerHidden();
    bool StoppedNearDestination() const;
    /// One of the two clips, at random, unless its voice is busy.
    void Say(const std::array<std::shared_ptr<engine::AudioClip>, 2>& clips);
    bool VoiceBusy() const;
};

}  // namespace game
