/*
 * Turns a successful use of a notebook into a count, a schoolwork task and an errand for the
 * running teacher. Each frame Update first advances the endless-mode respawn, then lets a press
 * through to Use if the game's clock runs and the look succeeds. Use counts through gc; in the
 * finale it then speeds up the chase and hides the notebook, otherwise it sends bsc and lays the
 * picture down. OpenTask comes last and sets collected, the flag that tells a first use from later
 * ones. The grading teacher later reads the answer, animator and clips kept here.
 */
#include "game/teacher/NotebookScript.h"
#include "game/rules/GameRules.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"
#include "game/characters/PrincipalScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/schoolwork/SchoolWorkTask.h"
#include "game/teacher/NotebookLook.h"
#include "game/teacher/ObrikRunningScript.h"

namespace game {

namespace {

// Endless mode: a used notebook stands up again after this long spent far from it.

void ListTemplate(engine::Inspector& in, std::string_view name, const engine::Template& t) {
    // A template is code, not data: scripts see whether one is wired.
    in.Computed(name, [&t] { return engine::FieldValue(static_cast<bool>(t)); });
}

// Writes the whole position back with only y changed, so x and z stay as they were.
void SetHeight(engine::Transform& t, float y) {
    engine::Vec3 p = t.position();
    p.y = y;
    t.SetPosition(p);
}

}  // namespace

void NotebookScript::Inspect(engine::Inspector& in) {
    in.Field("openingDistance", openingDistance);
    in.Field("gc", gc);
    in.Field("bsc", bsc);
    in.Field("answerCheck", answerCheck);
    in.Field("animAnswer", animAnswer);
    in.Field("right", right);
    in.Field("wrong", wrong);
    in.Field("respawnTime", respawnTime);
    in.Field("paperPos", paperPos);
    in.Field("up", up);
    in.Field("collected", collected);
    in.Field("player", player);
    // The getters behind these entries hold references to the members, so they report the current
    // wiring and must not outlive this component.
    ListTemplate(in, "learningGame_Pyth", learningGame_Pyth);
    ListTemplate(in, "learningGame_Alge", learningGame_Alge);
    ListTemplate(in, "learningGame_MultAndDiv", learningGame_MultAndDiv);
    ListTemplate(in, "learningGame_PI", learningGame_PI);
    ListTemplate(in, "learningGame_AddAndSub", learningGame_AddAndSub);
    ListTemplate(in, "learningGame_Fractions", learningGame_Fractions);
    ListTemplate(in, "learningGame_MoreMath", learningGame_MoreMath);
    in.Field("audioDevice", audioDevice);
    in.Field("schoolWorkID", schoolWorkID);
}

void NotebookScript::Start() {
    up = true;
}

void NotebookScript::Update() {
    // Runs ahead of the button test because the respawn timer has to advance in frames without a
    // press too.
    if (gc && gc->mode == "endless") Respawn();
    const engine::Input* input = context().input;
    if (!input->GetButtonDown("Fire1")) return;
    // A press while the clock stands still does nothing. The look comes last, so its ray is cast
    // only for a press that could count.
    if (context().time.timeScale == 0.0f || !LookSucceeds()) return;
    Use();
}

// Works in two stages: the timer runs down first, and a later Update finds it used up and raises
// the notebook. Coming back within range pauses the timer without refilling it, and without a
// player it does not run. Setting up to true keeps the sound from playing again every frame.
void NotebookScript::Respawn() {
    if (respawnTime > 0.0f) {
        if (player && glm::distance(transform().position(), player->transform().position()) >
                          rules::notebookRespawnDistance) {
            respawnTime -= context().time.deltaTime();
        }
    } else if (!up) {
        SetHeight(transform(), rules::notebookHeight);
        up = true;
        if (audioDevice) audioDevice->Play();
    }
}

bool NotebookScript::LookSucceeds() const {
    if (!player) return false;
    return NotebookLookSucceeds(context(), player->transform().position(), transform().position(),
                                openingDistance);
}

// The order matters: SendTeacherAndLieDown compares the count that Count has just raised, and the
// steps that test collected must run before OpenTask sets it. Without a controller only up and the
// respawn timer change.
void NotebookScript::Use() {
    up = false;
    respawnTime = rules::notebookRespawnSeconds;
    if (!gc) return;
    Count();
    if (gc->finaleMode) {
        SpeedUpTheChase();
        gameObject().SetActive(false);
    } else if (!collected) {
        SendTeacherAndLieDown();
    }
    if (!collected) OpenTask();
}

void NotebookScript::Count() {
    if (gc->finaleMode) {
        gc->schoolWorks += 1;
        gc->UpdateSchoolWorkCount();
    } else if (!collected) {
        gc->notebooks += 1;
        gc->UpdateNotebookCount();
    }
}

// The speed is added to what each agent already has, so every finale notebook used makes both
// faster still. Stamina is only ever raised to full here; a value above that is kept.
void NotebookScript::SpeedUpTheChase() {
    if (bsc && bsc->agent) bsc->agent->speed += rules::finaleSpeedUp;
    if (gc->principal) {
        if (auto* principal = gc->principal->GetComponent<PrincipalScript>();
            principal != nullptr && principal->agent) {
            principal->agent->speed += rules::finaleSpeedUp;
        }
    }
    if (gc->player && gc->player->stamina < rules::fullStamina)
        gc->player->stamina = rules::fullStamina;
}

// A teacher that is grading (writing and not chasing) is left alone, while one still running to an
// earlier paper is redirected to this one. The notebook lies down whether or not the teacher is
// sent.
void NotebookScript::SendTeacherAndLieDown() {
    // The seventh notebook is left ungraded: the chase it starts is the teacher's business.
    if (gc->notebooks != rules::storyNotebooks && bsc && (bsc->chasingPlayer || !bsc->isWriting)) {
        bsc->RunTowardsThePaper(paperPos, engine::Ref<engine::GameObject>(gameObject()));
    }
    LieDown();
}

// Only the first child is moved, so the notebook's own position, which the distance tests use,
// stays put. Without children nothing happens.
void NotebookScript::LieDown() {
    const auto& children = transform().children();
    if (children.empty()) return;
    engine::Transform& picture = *children.front();
    // By name: the picture's facing and bobbing belong to other parts of the game.
    for (const auto& component : picture.gameObject().components()) {
        const std::string_view type = component->TypeName();
        if (type == "Billboard" || type == "PickupAnimationScript") component->SetEnabled(false);
    }
    picture.SetEulerAngles({90.0f, 0.0f, 0.0f});
    SetHeight(picture, rules::notebookLyingHeight);
}

const engine::Template* NotebookScript::TaskTemplate() const {
    switch (schoolWorkID) {
        case 0:
            return &learningGame_Pyth;
        case 1:
            return &learningGame_Alge;
        case 2:
            return &learningGame_MultAndDiv;
        case 3:
            return &learningGame_PI;
        case 4:
            return &learningGame_AddAndSub;
        case 5:
            return &learningGame_Fractions;
        case 6:
            return &learningGame_MoreMath;
        default:
            return nullptr;
    }
}

// An ID without a template, or a template that is not wired, ends here and leaves collected false.
void NotebookScript::OpenTask() {
    const engine::Template* made = TaskTemplate();
    if (made == nullptr || !*made) return;
    engine::GameObject& taskObject = context().world.Instantiate(*made);
    if (auto* task = taskObject.GetComponent<SchoolWorkTask>()) {
        task->gc = gc;
        task->obrikScript = bsc;
        task->currentPaper = &gameObject();
    }
    collected = true;
}

}  // namespace game
