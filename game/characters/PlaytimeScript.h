#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"

namespace game {

class AILocationSelectorScript;
class PlayerScript;

/// Vureruvi, the child with the skipping rope. It roams the halls, runs at a player it sees
/// within reach and calls out once; touching the player starts the rope game (the player's
/// contact rule), during which it stands back and waits, and for a while after a game it
/// leaves the player alone. The rope game itself is JumpRopeScript's; it speaks through
/// Vureruvi's voice.
class PlaytimeScript : public engine::Component {
public:
    static constexpr std::size_t kNumberCount = 10;
    static constexpr std::size_t kRandomLineCount = 2;

    std::string_view TypeName() const override { return "PlaytimeScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// Read by nothing.
    bool db = false;
    /// Seen in the last physics step that looked.
    bool playerSeen = false;
    /// Read by nothing: the animator's "disappointed" is what counts.
    bool disappointed = false;
    /// The idle line of the last wander: 0 or 1.
    int audVal = 0;
    /// Has the bool "disappointed".
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerScript> ps;
    /// The marker the wander-point picker moves.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    /// Before Vureruvi may give up a target [s].
    float coolDown = 0.0f;
    /// After a rope game [s]: while above 0 it sees nobody and touching it starts nothing.
    float playCool = 0.0f;
    /// Called out for this sighting already.
    bool playerSpotted = false;
    /// Stood back for this rope game already.
    bool jumpRopeStarted = false;
    /// Its own, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;
    /// Spoken after each good jump, by the number of good jumps before it.
    std::array<std::shared_ptr<engine::AudioClip>, kNumberCount> aud_Numbers{};
    std::array<std::shared_ptr<engine::AudioClip>, kRandomLineCount> aud_Random{};
    /// Played by nothing.
    std::shared_ptr<engine::AudioClip> aud_Instrcutions;
    std::shared_ptr<engine::AudioClip> aud_Oops;
    std::shared_ptr<engine::AudioClip> aud_LetsPlay;
    std::shared_ptr<engine::AudioClip> aud_Congrats;
    std::shared_ptr<engine::AudioClip> aud_ReadyGo;
    std::shared_ptr<engine::AudioClip> aud_Sad;
    /// Its own, taken at start; the rope game speaks through it too.
    engine::Ref<engine::AudioSource> audioDevice;

    /// Off to a hall point at walking pace; re-arms the call-out.
    void Wander();
    /// After the player at running pace, calling out once per sighting.
    void TargetPlayer();
    /// The rope was cut: sad until the cool-down is over or it next sees the player.
    void Disappoint();

    /// Says `clip` once on its own voice; stops what it was saying first when `cut`.
    void Say(const std::shared_ptr<engine::AudioClip>& clip, bool cut);

private:
    void StandBackForTheGame();
    void LookAndMove();
    bool SeesPlayer();
};

}  // namespace game
