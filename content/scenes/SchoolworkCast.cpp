/*
 * Wires a level's notebooks to the running teacher that grades them and to the triggers that
 * release it. Both entry points start from CastOf, which gathers the controller and the player
 * into a Schoolwork that the builders pass along. The teacher has to be settled before the
 * notebooks and triggers are wired, because they copy its pointer from that struct. Objects are
 * matched by name; a notebook or trigger that is not in the level is logged and left out, while
 * AddSchoolwork makes a missing teacher itself.
 */
#include "content/scenes/SchoolworkCast.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastParts.h"
#include "content/scenes/SceneAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/schoolwork/SchoolWorkTemplates.h"
#include "game/teacher/NotebookScript.h"
#include "game/teacher/ObrikRunningScript.h"
#include "game/world/StartTrigger.h"

namespace game {

namespace {

using engine::GameObject;

// The verdict floats above the desk, clear of the picture lying flat at 3.7.
constexpr float kVerdictHeight = 6.0f;
constexpr float kTeacherContactHeight = 8.0f;

// What the builders of one call share. The pointers are borrowed from objects in the scene and may
// be null, so a builder checks them before use or passes the null along. CastOf leaves teacher
// null; BuildRunningTeacher or AddNotebook fills it.
struct Schoolwork {
    engine::Context& ctx;
    GameControllerScript* controller = nullptr;
    GameObject* player = nullptr;
    ObrikRunningScript* teacher = nullptr;
    // Built from ctx, so it has to stay declared below it: members are initialised in order of
    // declaration.
    SceneAssets assets{ctx};
};

// `needed` tells the log what is lost without the object, such as "notebooks count nowhere". The
// result can be null and callers have to check it.
GameObject* Find(engine::Context& ctx, std::string_view name, std::string_view needed) {
    return FindInLevel(ctx, name, "schoolwork", needed);
}

/// Standing until its first "Run", then running, and writing while it grades. The bool alone
/// moves it between running and writing: "Run" is set again at every grading's end and would
/// otherwise stay pending and cut the next writing short.
std::shared_ptr<engine::AnimatorController> RunningTeacherLook(const SceneAssets& assets) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RunningTeacher";
    // Two running pictures at 6 a second make a full stride every third of a second. The other two
    // states have a single picture and nothing to repeat.
    c->states = {
        {.name = "Idle", .frames = {assets.Sprite("spr_teacher_run_run1")}, .loop = false},
        {.name = "Run",
         .frames = {assets.Sprite("spr_teacher_run_run1"), assets.Sprite("spr_teacher_run_run2")},
         .frameRate = 6.0f},
        {.name = "Write", .frames = {assets.Sprite("spr_teacher_run_write")}, .loop = false},
    };
    c->transitions = {
        {.from = "Idle", .to = "Run", .trigger = "Run"},
        {.from = "Run", .to = "Write", .bools = {{"WritePaper", true}}},
        {.from = "Write", .to = "Run", .bools = {{"WritePaper", false}}},
    };
    c->triggers = {"Run"};
    // Starts false, so the first "Run" leads to running and not straight on to writing.
    c->bools = {{"WritePaper", false}};
    return c;
}

/// Blank until the grading shows a tick or a cross; the mark then stays.
std::shared_ptr<engine::AnimatorController> VerdictLook(const SceneAssets& assets) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "NotebookVerdict";
    c->states = {
        {.name = "Blank"},
        {.name = "Correct", .frames = {assets.Sprite("spr_mark_right")}, .loop = false},
        {.name = "Wrong", .frames = {assets.Sprite("spr_mark_wrong")}, .loop = false},
    };
    // Neither transition leads back to Blank, which is why a mark, once shown, is not cleared by
    // this controller.
    c->transitions = {{.to = "Correct", .trigger = "SetCorrect"},
                      {.to = "Wrong", .trigger = "SetWrong"}};
    c->triggers = {"SetCorrect", "SetWrong"};
    return c;
}

// Completes the teacher the cast made, or makes one if there is none, and then hands it out three
// ways: to s.teacher for the notebooks and triggers, to the controller as an object and to the
// player as a script.
void BuildRunningTeacher(Schoolwork& s, const LevelMap& map) {
    const std::string name(characterNames::runningTeacher);
    GameObject* found = s.ctx.world.Find(name);
    GameObject& runner = found != nullptr ? *found : s.ctx.world.CreateObject(name);
    if (found == nullptr) {
        s.ctx.log.Warning("schoolwork: the cast made no \"" + name + "\"; one stands at its start");
        // Without an entry in the map the new object keeps the position it was created with.
        if (const PlacedObject* start = map.FindObject(name)) {
            runner.transform().SetPosition(start->position);
        }
        runner.layer = tuning::layers::characters;
    }
    auto& agent = ComponentOn<engine::NavMeshAgent>(runner);
    // A teacher made by the cast keeps the speed it already has; only one created here still needs
    // a starting speed.
    if (found == nullptr) agent.speed = tuning::runningTeacher::startSpeed;

    // The player's contact rule knows the teacher by this volume's object name.
    auto& contact = ComponentOn<engine::CapsuleCollider>(runner);
    contact.isTrigger = true;
    contact.radius = tuning::agents::triggerRadius;
    contact.height = kTeacherContactHeight;
    // Half the height up, so the capsule reaches from the object's origin to 8 above it instead of
    // from 4 below to 4 above.
    contact.center = {0.0f, 0.5f * kTeacherContactHeight, 0.0f};

    // A teacher that already has a child is taken to have its picture; a second would be drawn on
    // top of it. The picture is a child so that Billboard sits on it and not on the body the agent
    // steers.
    if (runner.transform().children().empty()) {
        GameObject& look = s.ctx.world.CreateObject("Sprite");
        look.layer = runner.layer;
        look.transform().SetParent(&runner.transform(), false);
        look.AddComponent<engine::SpriteRenderer>().sprite =
            s.assets.Sprite("spr_teacher_run_run1");
        look.AddComponent<Billboard>();
    }
    auto& anim = ComponentOn<engine::Animator>(runner);
    anim.controller = RunningTeacherLook(s.assets);
    // A source of its own, added even if the teacher already has one, so the looping steps do not
    // take over a source meant for other sounds.
    auto& steps = runner.AddComponent<engine::AudioSource>();
    steps.clip = s.assets.Clip("snd_run_step");
    steps.loop = true;

    auto& teacher = ComponentOn<ObrikRunningScript>(runner);
    teacher.player = s.player;
    teacher.runSpeed = tuning::runningTeacher::runSpeed;
    teacher.normSpeed = tuning::runningTeacher::normSpeed;
    teacher.anim = &anim;
    teacher.audioDevice = &steps;
    // Taken again when it first starts; wired now so the chase can set its speed even if it
    // begins before the teacher was ever released.
    teacher.agent = &agent;
    s.teacher = &teacher;

    // The object still exists while inactive, so the pointers handed out here and in
    // AddStartTriggers keep leading to it.
    runner.SetActive(false);
    if (s.controller != nullptr) s.controller->obrikRunning = &runner;
    if (s.player != nullptr) {
        if (auto* script = s.player->GetComponent<PlayerScript>()) script->brs = &teacher;
    }
}

/// The picture is the notebook's first child; a level notebook drawn on itself gets one.
void GivePicture(Schoolwork& s, GameObject& notebook) {
    // With a child already there nothing is added, so a second call on the same notebook changes
    // nothing.
    if (!notebook.transform().children().empty()) return;
    GameObject& picture = s.ctx.world.CreateObject(notebook.name + "_Picture");
    picture.layer = notebook.layer;
    picture.transform().SetParent(&notebook.transform(), false);
    auto& look = picture.AddComponent<engine::SpriteRenderer>();
    // The drawing moves to the child: the sprite is copied and the notebook's own renderer
    // switched off, or the picture would appear twice.
    if (auto* own = notebook.GetComponent<engine::SpriteRenderer>()) {
        look.sprite = own->sprite;
        own->SetEnabled(false);
    } else {
        look.sprite = s.assets.Sprite("spr_notebook_upright");
    }
    picture.AddComponent<Billboard>();
}

/// The verdict display and the notebook's sound, beside the notebook: the grading hides the
/// notebook, and nothing shows or sounds on a hidden object.
GameObject& BuildVerdict(Schoolwork& s, GameObject& notebook) {
    GameObject& result = s.ctx.world.CreateObject(notebook.name + "_Result");
    result.layer = tuning::layers::ignoreRaycast;
    // Takes the notebook's x and z but not its height: a notebook at (12, 4, -5) gets its verdict
    // at (12, 6, -5).
    engine::Vec3 at = notebook.transform().position();
    at.y = kVerdictHeight;
    result.transform().SetPosition(at);
    // Left without a sprite, as the Blank state has no pictures either; the first one comes with a
    // mark.
    result.AddComponent<engine::SpriteRenderer>();
    result.AddComponent<Billboard>();
    result.AddComponent<engine::Animator>().controller = VerdictLook(s.assets);
    result.AddComponent<engine::AudioSource>().clip = s.assets.Clip("snd_notebook_respawn");
    return result;
}

// Each notebook gets the same seven templates and no choice is made here; the number that differs
// between notebooks is the schoolWorkID set in WireNotebook.
void SetTemplates(NotebookScript& notebook) {
    notebook.learningGame_Pyth = SchoolWorkPythTemplate;
    notebook.learningGame_Alge = SchoolWorkAlgeTemplate;
    notebook.learningGame_MultAndDiv = SchoolWorkMultAndDivTemplate;
    notebook.learningGame_PI = SchoolWorkPiTemplate;
    notebook.learningGame_AddAndSub = SchoolWorkAddAndSubTemplate;
    notebook.learningGame_Fractions = SchoolWorkFractionsTemplate;
    notebook.learningGame_MoreMath = SchoolWorkMoreMathTemplate;
}

// Copies s.teacher as it stands, null included, so the teacher must be settled first. BuildVerdict
// makes a new display on each call, so a notebook should be wired only once.
void WireNotebook(Schoolwork& s, const PlacedObject& placed) {
    GameObject* object = Find(s.ctx, placed.name, "that notebook cannot be used");
    if (object == nullptr) return;
    GivePicture(s, *object);
    GameObject& result = BuildVerdict(s, *object);

    auto& notebook = ComponentOn<NotebookScript>(*object);
    notebook.openingDistance = rules::notebookReach;
    notebook.gc = s.controller;
    notebook.bsc = s.teacher;
    notebook.animAnswer = result.GetComponent<engine::Animator>();
    notebook.audioDevice = result.GetComponent<engine::AudioSource>();
    notebook.right = s.assets.Clip("snd_grade_right");
    notebook.wrong = s.assets.Clip("snd_grade_wrong");
    // Find logs a missing paper and the notebook then stands in for it, so paperPos is set either
    // way.
    notebook.paperPos = Find(s.ctx, placed.name + "_Paper", "its grading happens at the notebook");
    if (!notebook.paperPos) notebook.paperPos = object;
    notebook.player = s.player;
    notebook.schoolWorkID = placed.index;
    SetTemplates(notebook);
}

// Goes over the triggers twice: first each object gets its StartTrigger, then each is linked to
// its pair. In a single pass a trigger listed before its partner would find no component there yet
// and be left with a null otherOne.
void AddStartTriggers(Schoolwork& s, const LevelMap& map) {
    for (const PlacedObject& placed : map.objects) {
        if (placed.kind != ObjectKind::StartTrigger) continue;
        GameObject* object = Find(s.ctx, placed.name, "it releases nobody");
        if (object == nullptr) continue;
        auto& trigger = ComponentOn<StartTrigger>(*object);
        if (s.teacher != nullptr) trigger.obrikRunning = &s.teacher->gameObject();
        auto& voice = ComponentOn<engine::AudioSource>(*object);
        // Not placed in space, so the announcement sounds the same wherever the trigger stands.
        voice.spatialBlend = 0.0f;
        trigger.audioDevice = &voice;
        trigger.obrikStarted = s.assets.Clip("vo_teacher_started");
    }
    for (const PlacedObject& placed : map.objects) {
        if (placed.kind != ObjectKind::StartTrigger) continue;
        // Asks the world directly, since the first pass has already logged absent triggers. A pair
        // name that matches no object leaves otherOne untouched.
        GameObject* object = s.ctx.world.Find(placed.name);
        GameObject* other = s.ctx.world.Find(placed.pair);
        if (object == nullptr || other == nullptr) continue;
        object->GetComponent<StartTrigger>()->otherOne = other->GetComponent<StartTrigger>();
    }
}

/// The controller and the player the schoolwork reports to, found by name.
Schoolwork CastOf(engine::Context& ctx) {
    Schoolwork s{ctx};
    if (GameObject* controller = Find(ctx, "Game Controller", "notebooks count nowhere")) {
        s.controller = controller->GetComponent<GameControllerScript>();
    }
    s.player = Find(ctx, characterNames::player, "notebooks cannot be reached");
    return s;
}

}  // namespace

void AddSchoolwork(engine::Context& ctx, const LevelMap& map) {
    Schoolwork s = CastOf(ctx);
    BuildRunningTeacher(s, map);
    for (const PlacedObject& placed : map.objects) {
        if (placed.kind == ObjectKind::Notebook) WireNotebook(s, placed);
    }
    AddStartTriggers(s, map);
}

// Takes the teacher already in the scene and, unlike AddSchoolwork, makes none: without one the
// notebook is still wired, with a null bsc. Start triggers are left alone.
void AddNotebook(engine::Context& ctx, const PlacedObject& notebook) {
    Schoolwork s = CastOf(ctx);
    if (GameObject* runner = Find(ctx, characterNames::runningTeacher, "nobody grades it")) {
        s.teacher = runner->GetComponent<ObrikRunningScript>();
    }
    WireNotebook(s, notebook);
}

}  // namespace game
