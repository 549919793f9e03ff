#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AILocationSelectorScript;

/// The teacher that hunts by hearing. It moves in slaps: each slap drives its agent for exactly
/// 10 physics steps, and the pause between slaps shrinks as its anger grows. It wanders between
/// the school's points, turns towards noises by priority, runs at the player whenever its sight
/// ray finds them, and can be made deaf for a while. Touching it does nothing.
class ObrikScript : public engine::Component {
public:
    /// Physics steps a slap drives the agent for, whatever the frame rate.
    static constexpr float kBurstSteps = 10.0f;

    std::string_view TypeName() const override { return "ObrikScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// True when the last physics step's sight ray hit the player.
    bool db = false;
    /// Delay before the first slap [s].
    float baseTime = 0.0f;
    /// Agent speed during a burst [units/s].
    float speed = 0.0f;
    /// Countdown to the next slap [s].
    float timeToMove = 0.0f;
    /// Never below 0.5 once changed.
    float obrikAnger = 0.0f;
    /// Shortens every pause by its value [s]; decays by 0.02 per second.
    float obrikTempAnger = 0.0f;
    /// Pause between slaps [s], derived from the anger.
    float obrikWait = 0.0f;
    /// Shape of the anger-to-pause curve.
    float obrikSpeedScale = 0.0f;
    /// Physics steps left in the current burst.
    float moveFrames = 0.0f;
    /// Priority of the noise being followed; 0 after any retarget.
    float currentPriority = 0.0f;
    /// Deaf: noises are ignored.
    bool antiHearing = false;
    /// Remaining deafness [s].
    float antiHearingTime = 0.0f;
    /// A slap closer to the player than this rumbles the gamepad [units].
    float vibrationDistance = 0.0f;
    /// Endless mode: anger added at each tick, and that step's growth per tick.
    float angerRate = 0.0f;
    float angerRateRate = 0.0f;
    /// Endless mode: period of the anger ticks [s], and the countdown to the next.
    float angerFrequency = 0.0f;
    float timeToAnger = 0.0f;
    /// Set by the game controller at start in endless mode.
    bool endless = false;
    engine::Ref<engine::GameObject> player;
    /// The marker the wander-point picker moves.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    /// Its own audio source, taken at start.
    engine::Ref<engine::AudioSource> obrikAudio;
    std::shared_ptr<engine::AudioClip> slap;
    /// Voice clips; nothing plays them yet.
    std::array<std::shared_ptr<engine::AudioClip>, 3> speech{};
    /// Has the trigger "slap".
    engine::Ref<engine::Animator> obrikAnimator;
    /// 1 at every retarget (wander or sight) [s].
    float coolDown = 0.0f;
    /// Position at the last slap.
    engine::Vec3 previous{0.0f};
    /// The stored "Rumble" is 1.
    bool rumble = false;
    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;

    /// A noise at `soundLocation`: followed unless deaf or a louder noise is being followed.
    void Hear(engine::Vec3 soundLocation, float priority);
    /// Adds to the anger (negative values calm) and recomputes the pause.
    void GetAngry(float value);
    void GetTempAngry(float value);
    /// Wanders off, then hears nothing for `t` seconds.
    void ActivateAntiHearing(float t);
    void Wander();
    void TargetPlayer();
    /// One slap: a fresh burst, the next pause, the sound and the animation.
    void Move();

private:
    void CountDown(float dt);
    void AngerTick(float dt);
    bool StandsWhereItSlapped() const;
    void Look();
    void RumbleNearPlayer();
};

}  // namespace game
