#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/core/Context.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/DebugFirstPrizeScript.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/FirstPrizeSpriteScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {

using engine::GameObject;

void GiveVoice(const CastContext& cast, GameObject& toy, FirstPrizeScript& zurud) {
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        zurud.aud_Found[i] = cast.assets.Clip("vo_zurud_found_" + n);
        zurud.aud_Lost[i] = cast.assets.Clip("vo_zurud_lost_" + n);
        zurud.aud_Hug[i] = cast.assets.Clip("vo_zurud_hug_" + n);
        zurud.aud_Random[i] = cast.assets.Clip("vo_zurud_random_" + n);
    }
    if (!zurud.audioDevice) zurud.audioDevice = &toy.AddComponent<engine::AudioSource>();
    if (!zurud.motorAudio) {
        engine::AudioSource& motor = toy.AddComponent<engine::AudioSource>();
        motor.clip = cast.assets.Clip("snd_motor_loop");
        motor.loop = true;
        motor.playOnAwake = true;
        zurud.motorAudio = &motor;
    }
}

/// The 16 views on a child that faces the camera; the view shown follows the camera round.
/// The picker counts its views from a camera on the toy's right (+x at yaw 0) anticlockwise
/// seen from above, so its view 4 is the toy's face; the art counts from the face, each next
/// view turned a step to the toy's left. View i of the picker is art view 4 - i.
void GiveViews(const CastContext& cast, GameObject& toy) {
    engine::SpriteRenderer& look = CharacterLook(cast, toy, cast.assets.Sprite("spr_zurud_v0"));
    auto& views = ComponentOn<FirstPrizeSpriteScript>(look.gameObject());
    constexpr int kFaceView = 4;
    for (int i = 0; i < FirstPrizeSpriteScript::kViews; ++i) {
        const int art =
            (kFaceView - i + FirstPrizeSpriteScript::kViews) % FirstPrizeSpriteScript::kViews;
        views.sprites[static_cast<std::size_t>(i)] =
            cast.assets.Sprite("spr_zurud_v" + std::to_string(art));
    }
    views.body = &toy;
    if (cast.camera != nullptr) views.cam = &cast.camera->gameObject();
}

/// The point a hugged player is pulled to, as an object developers can watch.
void AddMarker(const CastContext& cast, GameObject& toy) {
    GameObject& marker = cast.LevelOrNew("FirstPrizeMarker");
    ComponentOn<DebugFirstPrizeScript>(marker).first = &toy;
}

}  // namespace

void CastZurudUduve(CastContext& cast) {
    namespace t = tuning::zurudUduve;
    GameObject& toy = cast.Character(characterNames::hugger);
    engine::NavMeshAgent& motor = CharacterAgent(toy, t::normSpeed);
    motor.updateRotation = t::agentRotates;
    ContactVolume(toy, tuning::agents::triggerRadius, tuning::agents::contactHeight);
    auto& zurud = ComponentOn<FirstPrizeScript>(toy);
    zurud.turnSpeed = t::turnSpeed;
    zurud.normSpeed = t::normSpeed;
    zurud.runSpeed = t::runSpeed;
    zurud.player = &cast.player->gameObject();
    if (AILocationSelectorScript* picker = Wanderer(cast, toy)) {
        zurud.wanderer = picker;
        zurud.wanderTarget = &picker->gameObject();
    }
    GiveVoice(cast, toy, zurud);
    GiveViews(cast, toy);
    AddMarker(cast, toy);
    cast.controller->firstPrizeScript = &zurud;
    cast.player->firstPrizeTransform = &toy;
    cast.player->firstPrize = &motor;
}

}  // namespace game
