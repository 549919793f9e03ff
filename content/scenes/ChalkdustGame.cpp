#include "content/scenes/ChalkdustGame.h"

#include "content/Tuning.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {

/// A first launch stores what the options screen's controls start at, as the defaults screen
/// does in the menu; a game started straight in the school (`--scene School`) could not turn
/// otherwise, since the player reads a sensitivity of 0 from an empty store.
void WriteFirstLaunchDefaults(engine::Context& ctx) {
    engine::PrefsStore* prefs = ctx.prefs;
    if (prefs == nullptr || prefs->HasKey("OptionsSet")) return;
    prefs->SetInt("OptionsSet", 1);
    prefs->SetFloat("MouseSensitivity", tuning::settings::mouseSensitivityDefault);
    prefs->SetInt("Rumble", tuning::settings::rumbleDefault ? 1 : 0);
    prefs->SetInt("AnalogMove", tuning::settings::analogMoveDefault ? 1 : 0);
}

/// Scripts turn the player through its own rotation, which it rebuilds every frame.
void SetPlayerYaw(engine::Context& /*ctx*/, engine::GameObject& body, float degrees) {
    PlayerScript* player = body.GetComponent<PlayerScript>();
    if (player == nullptr) {
        engine::Vec3 euler = body.transform().eulerAngles();
        euler.y = engine::WrapDegrees(degrees);
        body.transform().SetEulerAngles(euler);
        return;
    }
    engine::Vec3 euler = engine::QuatToEuler(player->playerRotation);
    euler.y = engine::WrapDegrees(degrees);
    player->playerRotation = engine::EulerToQuat(euler);
    body.transform().SetRotation(player->playerRotation);
}

}  // namespace

engine::GameDefinition ChalkdustGame() {
    engine::GameDefinition game;
    game.name = "chalkdust";
    game.version = "0.1.0";
    game.firstScene = "Warning";
    game.registerScenes = RegisterScenes;
    game.beforeFirstScene = WriteFirstLaunchDefaults;
    game.setPlayerYaw = SetPlayerYaw;
    return game;
}

}  // namespace game
