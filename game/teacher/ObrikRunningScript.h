#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// The running teacher: chases the player, breaks off to grade each collected notebook for
/// 2 s of game time, shows the verdict on it, and chases again 1 unit per second faster.
/// Harmless while running to a paper or grading (the player's contact rule reads the flags).
class ObrikRunningScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ObrikRunningScript"; }
    void Inspect(engine::Inspector& in) override;

    void Start() override;
    void Update() override;

    /// Leaves the player and runs to `paperPos` to grade `paper` (an object with a NotebookScript).
    void RunTowardsThePaper(engine::Ref<engine::GameObject> paperPos,
                            engine::Ref<engine::GameObject> paper);
    void TargetPlayer();
    /// Shows and plays the verdict that `currentPaper`'s notebook holds.
    void CheckAnswer();

    bool isWriting = false;
    engine::Ref<engine::GameObject> player;
    /// Neither wander field is read: the running teacher only chases and grades.
    engine::Ref<engine::GameObject> wanderTarget;
    /// The object carrying the wander-point picker.
    engine::Ref<engine::GameObject> wanderer;
    /// Units per second towards a paper.
    float runSpeed = 0.0f;
    /// Units per second of the chase after grading; +1 with every paper run.
    float normSpeed = 0.0f;
    engine::Ref<engine::GameObject> currentPaperPos;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> currentPaper;
    float coolDown = 0.0f;
    /// Seconds of grading left.
    float writeTimer = 0.0f;
    bool chasingPlayer = false;
    engine::Ref<engine::AudioSource> audioDevice;
    engine::Ref<engine::NavMeshAgent> agent;

private:
    void ArriveAtPaper();
    void FinishGrading();
};

}  // namespace game
