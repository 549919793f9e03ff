#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class Animator;
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game {

class GameControllerScript;
class ObrikRunningScript;

/// A story notebook on a desk: used from close by, it counts itself, opens its schoolwork task,
/// lies down and sends the running teacher to grade it. Its result display and sound sit on an
/// object beside it, so the grading can hide the notebook and still show the verdict.
class NotebookScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "NotebookScript"; }
    void Inspect(engine::Inspector& in) override;

    void Start() override;
    void Update() override;

    /// World units; the use works only strictly closer than this, from the player to the notebook.
    float openingDistance = 0.0f;
    engine::Ref<GameControllerScript> gc;
    engine::Ref<ObrikRunningScript> bsc;
    /// "Right" or "Wrong", written by the task and read by the grading teacher.
    std::string answerCheck;
    engine::Ref<engine::Animator> animAnswer;
    std::shared_ptr<engine::AudioClip> right;
    std::shared_ptr<engine::AudioClip> wrong;
    /// Seconds before an endless-mode notebook stands up again, counted only while far away.
    float respawnTime = 0.0f;
    engine::Ref<engine::GameObject> paperPos;
    bool up = false;
    bool collected = false;
    engine::Ref<engine::GameObject> player;
    engine::Template learningGame_Pyth;
    engine::Template learningGame_Alge;
    engine::Template learningGame_MultAndDiv;
    engine::Template learningGame_PI;
    engine::Template learningGame_AddAndSub;
    engine::Template learningGame_Fractions;
    engine::Template learningGame_MoreMath;
    engine::Ref<engine::AudioSource> audioDevice;
    /// Which task this notebook opens [Limits: 0..6; anything else opens nothing].
    int schoolWorkID = 0;

private:
    void Respawn();
    void Use();
    bool LookSucceeds() const;
    void Count();
    void SpeedUpTheChase();
    void SendTeacherAndLieDown();
    void LieDown();
    void OpenTask();
    const engine::Template* TaskTemplate() const;
};

}  // namespace game
