#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
struct AudioClip;
class AudioSource;
class CharacterController;
class GameObject;
}  // namespace engine

namespace game {

class AILocationSelectorScript;
class AudioQueueScript;
class BullyScript;
class DoorScript;
class ObrikScript;
class PlayerScript;

/// The principal, who keeps the school rules. Woken by the chase, it turns angry half a second
/// after it first sees anything along its line to the player (it needs no clear view), scolds
/// the last rule the player broke and follows the player's position every physics step. Caught,
/// the player is marched into the office, the door locks for longer each time and the
/// detention is announced; half a second later the hunt begins again. It also scolds a bully
/// it sees bullying, once per visit.
class PrincipalScript : public engine::Component {
public:
    static constexpr int kLockTimes = 5;
    static constexpr int kScolds = 3;

    std::string_view TypeName() const override { return "PrincipalScript"; }
    void Inspect(engine::Inspector& in) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// It currently sees a reason to act.
    bool seesRuleBreak = false;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> bully;
    /// The bully was scolded and has not left the principal's trigger since.
    bool bullySeen = false;
    engine::Ref<PlayerScript> playerScript;
    /// Its `guilt` says whether the bully is bullying.
    engine::Ref<BullyScript> bullyScript;
    /// Told about each detention.
    engine::Ref<ObrikScript> obrikScript;
    engine::Ref<engine::GameObject> wanderTarget;
    engine::Ref<AILocationSelectorScript> wanderer;
    engine::Ref<DoorScript> officeDoor;
    /// 1 at every targeting of the player, 5 after a detention; counts down [s].
    float coolDown = 0.0f;
    /// How long `seesRuleBreak` has been true [s].
    float timeSeenRuleBreak = 0.0f;
    /// Chasing the player.
    bool angry = false;
    /// Inside the office trigger, or has just escorted the player there.
    bool inOffice = false;
    /// Detentions given [Limits: 0..4].
    int detentions = 0;
    /// Office lock seconds by `detentions`.
    std::array<int, kLockTimes> lockTime{15, 30, 45, 60, 99};
    /// The spoken lock time, by `detentions`.
    std::array<std::shared_ptr<engine::AudioClip>, kLockTimes> audTimes{};
    /// One picked at random per detention.
    std::array<std::shared_ptr<engine::AudioClip>, kScolds> audScolds{};
    std::shared_ptr<engine::AudioClip> audDetention;
    std::shared_ptr<engine::AudioClip> audNoDrinking;
    std::shared_ptr<engine::AudioClip> audNoBullying;
    std::shared_ptr<engine::AudioClip> audNoFaculty;
    std::shared_ptr<engine::AudioClip> audNoLockers;
    std::shared_ptr<engine::AudioClip> audNoRunning;
    std::shared_ptr<engine::AudioClip> audNoStabbing;
    std::shared_ptr<engine::AudioClip> audNoEscaping;
    std::shared_ptr<engine::AudioClip> aud_Whistle;
    /// The first line of a detention.
    std::shared_ptr<engine::AudioClip> aud_Delay;
    /// Its own agent, taken when it wakes (the principal starts inactive, and the finale may
    /// set the speed before the object ever starts).
    engine::Ref<engine::NavMeshAgent> agent;
    /// Its own voice queue, taken at start.
    engine::Ref<AudioQueueScript> audioQueue;
    /// Its own source, taken at start.
    engine::Ref<engine::AudioSource> audioDevice;
    engine::Ref<engine::AudioSource> quietAudioDevice;
    /// What the last sight ray hit first.
    engine::Ref<engine::GameObject> hit;
    /// Direction of the last sight ray.
    engine::Vec3 aim{0.0f};
    /// The player's capsule, off while the player is placed in the office.
    engine::Ref<engine::CharacterController> cc;

    /// The lock time of the detention after `given` detentions; past the table, its last entry.
    int LockTimeAfter(int given) const;
    /// The scolding of a detention for a uniform draw from 0 to 2, rounded half to even, so
    /// the middle line comes twice as often as either end.
    static int ScoldFor(float draw);

private:
    void WatchForRuleBreaks(float dt);
    bool SeesTowardsPlayer();
    void WatchBully();
    void TargetPlayer();
    void TargetBully();
    void CorrectPlayer();
    void Escort();
    void PlacePlayerInOffice();
    void AnnounceDetention();
    void Queue(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
