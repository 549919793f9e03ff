#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class AILocationSelectorScript;
class GameControllerScript;

/// The bully, who never walks. Every one to two minutes it turns up at a hall point away from
/// the player and stands in the way; walking into it costs an item (with empty pockets it
/// refuses and stays). Seeing the player close by, it taunts once and counts as bullying for a
/// while, which the principal punishes with a touch that sends it away. After three minutes it
/// leaves on its own, but only once the player is far off.
class BullyScript : public engine::Component {
public:
    static constexpr int kTaunts = 2;
    static constexpr int kThanks = 2;

    std::string_view TypeName() const override { return "BullyScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<engine::GameObject> player;
    engine::Ref<GameControllerScript> gc;
    /// The marker the location selector moves; the bully stands above it.
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    /// Until the next appearance [s].
    float waitTime = 0.0f;
    /// Since the current appearance [s].
    float activeTime = 0.0f;
    /// Time it still counts as bullying [s]; the principal goes after it while above 0.
    float guilt = 0.0f;
    /// Standing in a hall.
    bool active = false;
    /// This appearance's taunt has been played.
    bool spoken = false;
    /// Its own source, taken at start.
    engine::Ref<engine::AudioSource> audioDevice;
    std::array<std::shared_ptr<engine::AudioClip>, kTaunts> aud_Taunts{};
    std::array<std::shared_ptr<engine::AudioClip>, kThanks> aud_Thanks{};
    /// The player has nothing to give.
    std::shared_ptr<engine::AudioClip> aud_Denied;

    /// Stands at a new hall point at least 20 from the player. A school without such a point
    /// is told and tried again a second later.
    void Activate();
    /// Sinks out of sight and starts a new wait.
    void Reset();
    /// The slot a uniform draw from 0 to 2 names, rounded half to even: the middle slot comes
    /// twice as often as either end.
    static int SlotFor(float draw);

private:
    bool SeesPlayer();
    float DistanceToPlayer() const;
    void TakeItem();
    int DrawFilledSlot();
    void PlayOneOf(const std::shared_ptr<engine::AudioClip>& first,
                   const std::shared_ptr<engine::AudioClip>& second);
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    float NewWait();
};

}  // namespace game
