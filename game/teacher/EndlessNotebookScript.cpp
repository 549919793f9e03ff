#include "game/teacher/EndlessNotebookScript.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "game/control/GameControllerScript.h"
#include "game/teacher/NotebookLook.h"

namespace game {

namespace {

/// The pointer's button, and beyond it "Fire1", so that a gamepad can open the notebook too.
/// Neither waits for time to run: a notebook opens even while time stands still.
bool UsePressed(const engine::Input& input) {
    return input.GetMouseButtonDown(0) || input.GetButtonDown("Fire1");
}

}  // namespace

void EndlessNotebookScript::Inspect(engine::Inspector& in) {
    in.Field("openingDistance", openingDistance);
    in.Field("gc", gc);
    in.Field("player", player);
    in.Field("learningGame", learningGame);
}

void EndlessNotebookScript::Start() {
    engine::World& world = context().world;
    if (engine::GameObject* controller = world.Find("Game Controller")) {
        gc = controller->GetComponent<GameControllerScript>();
    }
    player = world.Find("Player");
}

void EndlessNotebookScript::Update() {
    const engine::Input* input = context().input;
    if (!UsePressed(*input) || !player) return;
    if (!NotebookLookSucceeds(context(), player->transform().position(), transform().position(),
                              openingDistance)) {
        return;
    }
    gameObject().SetActive(false);
    if (gc) {
        gc->notebooks += 1;
        gc->UpdateNotebookCount();
    }
    if (learningGame) learningGame->SetActive(true);
}

}  // namespace game
