/*
 * Carries the game into hunt, chase and finale by switching shared state on the controller: flags,
 * gates, lighting, music and characters. Anger starts the hunt itself if it has not begun. The
 * gates lowered by the hunt and the chase come up in two stages, three in StartFinale and the last
 * in CountExit. Delayed steps go through the controller's Invoke.
 */
#include "game/control/PhaseSteps.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/characters/PrincipalScript.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/EntranceScript.h"

namespace game {

namespace {

constexpr float kFinaleFlagDelay = 0.05f;
constexpr float kLightingPeriod = 0.3f;
constexpr float kLeastAnger = 0.5f;
constexpr float kLongestWait = 3.0f;

void Lower(const engine::Ref<EntranceScript>& entrance) {
    if (entrance) entrance->Lower();
}

void Raise(const engine::Ref<EntranceScript>& entrance) {
    if (entrance) entrance->Raise();
}

}  // namespace

void PhaseSteps::StartHunt() {
    // None of these steps clears the flag again. It keeps Anger from starting the hunt twice and
    // LearningState from starting the learning or school music.
    gc_.spoopMode = true;
    LowerEntrances();
    Show(gc_.obrikTutor, false);
    if (engine::AudioSource* device = gc_.Device()) device->PlayOneShot(gc_.aud_Hang);
    Stop(gc_.learnMusic);
    Stop(gc_.schoolMusic);
}

void PhaseSteps::StartChase() {
    // Game time: a chase begun by a notebook sets the flag only after its learning game.
    gc_.Invoke(&GameControllerScript::StartFinaleMode, kFinaleFlagDelay);
    gc_.UpdateSchoolWorkCount();
    LowerEntrances();
    Show(gc_.sunsetLight, true);
    engine::RenderSettings& look = gc_.context().scenes.renderSettings();
    look.ambientLight = gc_.sunsetColor;
    look.skybox = gc_.sunsetBox;
    // The running teacher's agent is its own object's, whether or not it has started yet.
    if (gc_.obrikRunning) {
        if (auto* agent = gc_.obrikRunning->GetComponent<engine::NavMeshAgent>()) {
            agent->speed = rules::runningTeacherChaseSpeed;
        }
    }
    Show(gc_.principalSleeping, false);
    Show(gc_.principal, true);
    Show(gc_.TestEnemy, false);
    Show(gc_.magicStudentHelper, false);
    Show(gc_.redUzu, false);
}

void PhaseSteps::SetFinaleFlag() {
    gc_.finaleMode = true;
}

void PhaseSteps::StartFinale() {
    gc_.StartLighting();
    PlayLooped(gc_.audioDevice, gc_.aud_MusicFinal);
    if (engine::AudioSource* device = gc_.Device()) {
        device->PlayOneShot(gc_.aud_Final, GameControllerScript::kLoudVolume);
    }
    Show(gc_.obrikRunning, false);
    WakePrincipalForFinale();
    Show(gc_.bsodasForChasing, true);
    // The main gate stays down until the third exit.
    Raise(gc_.entrance_1);
    Raise(gc_.entrance_2);
    Raise(gc_.entrance_3);
}

void PhaseSteps::Flash() {
    engine::RenderSettings& look = gc_.context().scenes.renderSettings();
    // An empty list keeps the light as it is rather than reading past the end.
    if (!gc_.colorFinale.empty()) {
        // The list size is passed as the upper bound, so Range has to leave it out for the index
        // to stay valid.
        const int pick = gc_.context().random.Range(0, static_cast<int>(gc_.colorFinale.size()));
        look.ambientLight = gc_.colorFinale[static_cast<std::size_t>(pick)];
    }
    // Once the ending is on, black replaces the colour just picked, and returning before Invoke
    // schedules no further change.
    if (gc_.endingActivated) {
        look.ambientLight = {0.0f, 0.0f, 0.0f, 1.0f};
        return;
    }
    gc_.Invoke(&GameControllerScript::StartLighting, kLightingPeriod);
}

void PhaseSteps::CountExit() {
    const int before = gc_.exitsReached;
    gc_.exitsReached += 1;
    // True for the first, second and third exit: `before` at 0 covers the first, and a count of 4
    // or more is silent.
    const bool sound = before == 0 || gc_.exitsReached == 2 || gc_.exitsReached == 3;
    if (sound) {
        if (engine::AudioSource* device = gc_.Device()) {
            device->PlayOneShot(gc_.aud_Switch, GameControllerScript::kLoudVolume);
        }
    }
    if (gc_.exitsReached == 3) Raise(gc_.entrance_0);
}

void PhaseSteps::Anger(float value) {
    if (!gc_.spoopMode) StartHunt();
    // The hunt has begun by now even if the teacher is missing; only the anger is dropped.
    if (!Wired(gc_, gc_.obrikScrpt, "obrikScrpt")) return;
    ObrikScript& teacher = *gc_.obrikScrpt;
    // The floor applies to the sum: anger 1.0 with a value of -0.8 gives 0.5, not 0.2. With a
    // speed scale of 1, anger 0.5 then makes the wait 3 - 1.5 / 2.5 = 2.4, and anger 2 makes it 3
    // - 6 / 4 = 1.5.
    const float anger = std::max(teacher.obrikAnger + value, kLeastAnger);
    teacher.obrikAnger = anger;
    // The teacher's own formula: the angrier, the shorter its wait between steps.
    teacher.obrikWait =
        kLongestWait - (anger * kLongestWait) / (anger + 2.0f / teacher.obrikSpeedScale);
}

void PhaseSteps::LowerEntrances() {
    Lower(gc_.entrance_0);
    Lower(gc_.entrance_1);
    Lower(gc_.entrance_2);
    Lower(gc_.entrance_3);
}

void PhaseSteps::WakePrincipalForFinale() {
    if (!Wired(gc_, gc_.principal, "principal")) return;
    engine::GameObject& principal = *gc_.principal;
    engine::NavMeshAgent* agent = nullptr;
    if (auto* script = principal.GetComponent<PrincipalScript>()) agent = script->agent.get();
    // Falls back to the object's own agent when the script is absent or has none set.
    if (agent == nullptr) agent = principal.GetComponent<engine::NavMeshAgent>();
    if (agent != nullptr) agent->speed = rules::principalFinaleSpeed;
    const auto& children = principal.transform().children();
    // The speed is already set, so a principal without children misses only the new picture.
    if (children.empty()) return;
    // The first child carries the picture: the teacher now rides the principal.
    if (auto* picture = children.front()->gameObject().GetComponent<engine::SpriteRenderer>()) {
        picture->sprite = gc_.obrikRidingSprite;
    }
}

}  // namespace game
