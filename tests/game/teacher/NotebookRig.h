#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "game/player/Billboard.h"
#include "game/schoolwork/SchoolWorkTask.h"
#include "game/schoolwork/SchoolWorkTemplates.h"
#include "game/teacher/NotebookScript.h"
#include "game/teacher/ObrikRunningScript.h"
#include "tests/game/schoolwork/SchoolScene.h"

namespace game::test {

/// A silent clip of `seconds`, so a test can tell which one is still sounding.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = 8000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 0);
    return clip;
}

/// The verdict display: blank until "SetCorrect" or "SetWrong" moves it to Correct or Wrong.
inline std::shared_ptr<engine::AnimatorController> VerdictController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Verdict";
    c->states = {{.name = "Blank"}, {.name = "Correct"}, {.name = "Wrong"}};
    c->transitions = {{.to = "Correct", .trigger = "SetCorrect"},
                      {.to = "Wrong", .trigger = "SetWrong"}};
    c->triggers = {"SetCorrect", "SetWrong"};
    return c;
}

/// A school corner: the player at (0, 4, 0) looking along +z through the main camera at eye
/// height, the running teacher far away, and notebooks made on request as the school has them
/// (a picture child, a paper point, and the verdict display and sound on an object beside it).
struct NotebookRig {
    NotebookRig() {
        engine::World& world = scene.ctx.world;
        player = &world.CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.0f, 4.0f, 0.0f});
        engine::GameObject& eye = world.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().SetParent(&player->transform(), false);
        eye.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        eye.AddComponent<engine::Camera>();

        engine::GameObject& runner = world.CreateObject("ObrikRunning");
        runner.transform().SetPosition({200.0f, 0.0f, 200.0f});
        runner.AddComponent<engine::NavMeshAgent>().speed = 8.0f;
        runningSound = &runner.AddComponent<engine::AudioSource>();
        runningSound->clip = Clip("running", 5.0f);
        runningSound->loop = true;
        teacher = &runner.AddComponent<ObrikRunningScript>();
        teacher->player = player;
        teacher->runSpeed = 20.0f;
        teacher->normSpeed = 8.0f;
        teacher->audioDevice = runningSound;
        scene.Frame();
    }

    NotebookScript& MakeNotebook(const std::string& name, engine::Vec3 position, int id = 4) {
        engine::World& world = scene.ctx.world;
        world.BeginConstruction();
        engine::GameObject& notebook = world.CreateObject(name);
        notebook.tag = "Notebook";
        notebook.layer = 1;
        notebook.transform().SetPosition(position);
        auto& box = notebook.AddComponent<engine::BoxCollider>();
        box.size = {3.0f, 4.0f, 3.0f};
        box.isTrigger = true;
        engine::GameObject& picture = world.CreateObject(name + "_Picture");
        picture.transform().SetParent(&notebook.transform(), false);
        picture.AddComponent<Billboard>();

        engine::GameObject& paper = world.CreateObject(name + "_Paper");
        paper.transform().SetPosition(position + engine::Vec3{0.0f, -4.0f, -3.0f});
        engine::GameObject& result = world.CreateObject(name + "_Result");
        result.transform().SetPosition(position);
        auto& display = result.AddComponent<engine::Animator>();
        display.controller = VerdictController();
        auto& sound = result.AddComponent<engine::AudioSource>();
        sound.clip = Clip("chime", 1.0f);

        auto& script = notebook.AddComponent<NotebookScript>();
        script.openingDistance = 10.0f;
        script.gc = scene.gc;
        script.bsc = teacher;
        script.animAnswer = &display;
        script.right = Clip("right", 0.5f);
        script.wrong = Clip("wrong", 1.5f);
        script.paperPos = &paper;
        script.player = player;
        script.learningGame_Pyth = SchoolWorkPythTemplate;
        script.learningGame_Alge = SchoolWorkAlgeTemplate;
        script.learningGame_MultAndDiv = SchoolWorkMultAndDivTemplate;
        script.learningGame_PI = SchoolWorkPiTemplate;
        script.learningGame_AddAndSub = SchoolWorkAddAndSubTemplate;
        script.learningGame_Fractions = SchoolWorkFractionsTemplate;
        script.learningGame_MoreMath = SchoolWorkMoreMathTemplate;
        script.audioDevice = &sound;
        script.schoolWorkID = id;
        world.EndConstruction();
        scene.Frame();
        return script;
    }

    void Use() { scene.Press("Fire1"); }
    engine::GameObject* Find(const std::string& name) const { return scene.ctx.world.Find(name); }
    /// Answers the open task's OK and lets it close.
    void FinishTask() {
        if (engine::GameObject* task = Find("SchoolWork_AddAndSub")) {
            task->GetComponent<SchoolWorkTask>()->ok();
        }
        scene.Seconds(2.1);
    }

    SchoolScene scene;
    engine::GameObject* player = nullptr;
    ObrikRunningScript* teacher = nullptr;
    engine::AudioSource* runningSound = nullptr;
};

}  // namespace game::test
