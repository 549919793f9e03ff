/*
 * Creates the game controller object and fills in what its script refers to: music sources, clips,
 * materials, starting values, entrances, exit doors and the objects kept for later phases.
 * CastController makes the script first and stores it in the cast, and the helpers then write
 * through that pointer. Assets come from the cast's asset set, numbers from the tuning tables, and
 * doors and gates from the level by name. Gates or doors the level lacks are skipped.
 */
#include <array>
#include <string>
#include <string_view>

#include "content/Tuning.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "content/scenes/SchoolObjects.h"
#include "engine/core/Context.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CursorControllerScript.h"
#include "game/world/EntranceScript.h"

namespace game {

namespace {

// Must match the object's name in the level; if it is not found, swingingDoorsExit gets no leaves.
constexpr std::string_view kExitSwingingDoors = "SwingingDoor_Lobby_Hall";

// Each track has an object and a looping source of its own, so the controller can handle one
// without touching the other.
void AddMusic(CastContext& cast) {
    engine::GameObject& school = cast.ctx.world.CreateObject("SchoolMusic");
    cast.controller->schoolMusic =
        &FlatSource(school, cast.assets.Clip("mus_school"), true, engine::AudioGroup::Music);
    engine::GameObject& learn = cast.ctx.world.CreateObject("LearnMusic");
    cast.controller->learnMusic =
        &FlatSource(learn, cast.assets.Clip("mus_learn"), true, engine::AudioGroup::Music);
}

void SetClips(CastContext& cast) {
    GameControllerScript& gc = *cast.controller;
    const SceneAssets& assets = cast.assets;
    gc.aud_MusicEscape = assets.Clip("mus_escape");
    gc.aud_MusicFinal = assets.Clip("mus_finale");
    gc.aud_Final = assets.Clip("snd_final");
    gc.aud_Ending = assets.Clip("vo_teacher_ending");
    gc.lightsOut = assets.Clip("snd_lights_out");
    gc.aud_AllNotebooks = assets.Clip("vo_teacher_all_notebooks");
    gc.aud_Soda = assets.Clip("snd_soda");
    gc.aud_Spray = assets.Clip("snd_spray");
    gc.aud_buzz = assets.Clip("snd_buzz");
    gc.aud_Hang = assets.Clip("snd_hang");
    gc.aud_Switch = assets.Clip("snd_switch");
}

void SetLooksAndStart(CastContext& cast) {
    GameControllerScript& gc = *cast.controller;
    gc.sunsetBox = cast.assets.Material("sky_sunset");
    gc.swingingDoorsClose = cast.assets.Material("tex_swing_closed");
    gc.obrikRidingSprite = cast.assets.Sprite("spr_principal_riding");
    // Assigning the whole range replaces whatever the list held, so the tuning table alone decides
    // how many colours there are.
    gc.colorFinale.assign(tuning::controller::finaleColours.begin(),
                          tuning::controller::finaleColours.end());
    gc.sunsetColor = tuning::controller::sunsetColour;
    gc.speed = tuning::ending::turnRate;
    gc.RotateAmount = tuning::ending::rotateAmount;
    gc.rotateDirection = tuning::ending::lookAtSchool;
    gc.rotateBackDirection = tuning::ending::lookAtBus;
    gc.rotateConstantly = tuning::ending::rotateConstantly;
    gc.rotate = tuning::ending::rotate;
    // The starting state of play, set while the scene is being built.
    gc.notebooks = tuning::controller::initialNotebooks;
    gc.schoolWorks = tuning::controller::initialSchoolWorks;
    gc.debugMode = tuning::controller::debugMode;
}

void WireEntrances(CastContext& cast) {
    GameControllerScript& gc = *cast.controller;
    // Pointers to the controller's own fields, so the loop can fill four separately named members.
    // At i = 2 it looks up "entrance_2" and writes gc.entrance_2. The order here must follow the
    // numbers in the level's names.
    const std::array<engine::Ref<EntranceScript>*, 4> gates{&gc.entrance_0, &gc.entrance_1,
                                                            &gc.entrance_2, &gc.entrance_3};
    for (std::size_t i = 0; i < gates.size(); ++i) {
        // A gate that is not found leaves its field as it was, and the later ones are still wired.
        if (engine::GameObject* gate = cast.Level("entrance_" + std::to_string(i))) {
            *gates[i] = &ComponentOn<EntranceScript>(*gate);
        }
    }
}

/// The finale closes the exit's swinging doors: every leaf on the door and its children.
void WireExitDoors(CastContext& cast) {
    engine::GameObject* exit = cast.Level(kExitSwingingDoors);
    if (exit == nullptr) return;
    for (engine::MeshRenderer* leaf : exit->GetComponents<engine::MeshRenderer>()) {
        cast.controller->swingingDoorsExit.emplace_back(leaf);
    }
    // Goes one level down only: a leaf on a child of a child is not collected. The door's own
    // leaves come first in the list.
    for (engine::Transform* child : exit->transform().children()) {
        for (engine::MeshRenderer* leaf :
             child->gameObject().GetComponents<engine::MeshRenderer>()) {
            cast.controller->swingingDoorsExit.emplace_back(leaf);
        }
    }
}

/// Objects the chase and the finale show.
void AddPhaseObjects(CastContext& cast) {
    // Made now and switched off, so the controller holds a ready light that it only has to show.
    engine::GameObject& sunset = cast.ctx.world.CreateObject("SunsetLight");
    sunset.transform().SetEulerAngles(tuning::controller::sunsetSun.euler);
    auto& sun = sunset.AddComponent<engine::Light>();
    sun.color = tuning::controller::sunsetSun.colour;
    sun.intensity = tuning::controller::sunsetSun.intensity;
    sunset.SetActive(false);
    cast.controller->sunsetLight = &sunset;
    // The level lays the finale's sodas in this group; hidden until the finale shows it.
    engine::GameObject& sodas = cast.LevelOrNew(finaleObjectsName);
    // LevelOrNew gives an object even when the level has no such group, so bsodasForChasing is set
    // in either case.
    sodas.SetActive(false);
    cast.controller->bsodasForChasing = &sodas;
}

}  // namespace

// Later builders depend on the two cast fields set here; CastComfort, for one, adds nothing while
// controllerObject is null.
void CastController(CastContext& cast) {
    engine::GameObject& object = cast.ctx.world.CreateObject("Game Controller");
    cast.controllerObject = &object;
    // Starts without a clip.
    FlatSource(object, nullptr, false, engine::AudioGroup::Music);
    auto& cursor = object.AddComponent<CursorControllerScript>();
    // Has to be stored before the helpers below, which use cast.controller without checking it.
    cast.controller = &object.AddComponent<GameControllerScript>();
    cast.controller->cursorController = &cursor;
    AddMusic(cast);
    SetClips(cast);
    SetLooksAndStart(cast);
    WireEntrances(cast);
    WireExitDoors(cast);
    AddPhaseObjects(cast);
}

}  // namespace game
