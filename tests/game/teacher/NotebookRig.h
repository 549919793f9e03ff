#pragma once

#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/PlacedObject.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/SchoolProps.h"
#include "content/scenes/SchoolworkCast.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "game/player/Billboard.h"
#include "game/schoolwork/SchoolWorkTask.h"
#include "game/teacher/NotebookScript.h"
#include "game/teacher/ObrikRunningScript.h"
#include "tests/game/CastRig.h"

namespace game::test {

/// The school's cast in a corner with its schoolwork: the running teacher released at once, far
/// away, and notebooks made on request as the level places them and the cast wires them (a
/// picture child, a paper point 4 below and 3 before it, and the verdict display and sound on
/// an object beside it), with sounds a test can tell apart.
struct NotebookRig : CastRig {
    NotebookRig() : CastRig(AddRunningTeacher) {
        teacher = Find(characterNames::runningTeacher)->GetComponent<ObrikRunningScript>();
        runningSound = teacher->audioDevice.get();
    }

    NotebookScript& MakeNotebook(const std::string& name, engine::Vec3 position, int id = 4) {
        PlacedObject placed;
        placed.kind = ObjectKind::Notebook;
        placed.name = name;
        placed.position = position;
        placed.index = id;
        placed.paper = position + engine::Vec3{0.0f, -4.0f, -3.0f};
        engine::World& world = scene.ctx.world;
        world.BeginConstruction();
        PlaceInLevel(placed);
        AddNotebook(scene.ctx, placed);
        world.EndConstruction();
        auto& script = *Find(name)->GetComponent<NotebookScript>();
        script.right = Clip("right", 0.5f);
        script.wrong = Clip("wrong", 1.5f);
        script.audioDevice->clip = Clip("chime", 1.0f);
        scene.Frame();
        return script;
    }

    void Use() { Press("Fire1"); }
    /// Answers the open task's OK and lets it close.
    void FinishTask() {
        if (engine::GameObject* task = Find("SchoolWork_AddAndSub")) {
            task->GetComponent<SchoolWorkTask>()->ok();
        }
        scene.Seconds(2.1);
    }

    ObrikRunningScript* teacher = nullptr;
    engine::AudioSource* runningSound = nullptr;

private:
    static void AddRunningTeacher(CastContext& cast) {
        CastRunningTeacher(cast);
        AddSchoolwork(cast.ctx, cast.map);
        // Released as the start triggers release it in the school.
        engine::GameObject& runner = *cast.ctx.world.Find(characterNames::runningTeacher);
        runner.GetComponent<ObrikRunningScript>()->audioDevice->clip = Clip("running", 5.0f);
        runner.SetActive(true);
    }

    /// The notebook's body and paper point, as the level places them (the desk left out).
    void PlaceInLevel(const PlacedObject& placed) {
        engine::GameObject& notebook = MakePlaced(scene.ctx, placed.name, placed.position);
        notebook.tag = "Notebook";
        notebook.layer = tuning::layers::items;
        AddBox(notebook, engine::Vec3{0.0f}, {3.0f, 4.0f, 3.0f}, true);
        MakePlaced(scene.ctx, placed.name + "_Paper", *placed.paper);
    }
};

}  // namespace game::test
