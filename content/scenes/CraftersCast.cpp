/*
 * Puts the crafters character into a scene and connects it to the things it reacts to. The
 * character's object gets its movement, contact volume, sound and script first, and the helpers
 * then fill in that script's sprites, its links to the player and teacher, and the level zones
 * that steer it. The links are copied as they stand at that moment, so the controller must be set
 * and the teacher already cast.
 */
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CraftersScript.h"
#include "game/characters/CraftersTriggerScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"

namespace game {

namespace {

// One renderer fills three links: its object, the renderer and the image are the same sprite. It
// starts on the hidden picture, and the angry one is only stored.
void GiveLook(const CastContext& cast, CraftersScript& crafters) {
    engine::SpriteRenderer& look =
        CharacterLook(cast, crafters.gameObject(), cast.assets.Sprite("spr_crafters_hidden"));
    crafters.sprite = &look.gameObject();
    crafters.craftersRenderer = &look;
    crafters.spriteImage = &look;
    crafters.angrySprite = cast.assets.Sprite("spr_crafters_angry");
}

// The player may be missing and its links are then left alone, but the controller is used
// unchecked. A teacher cast after this call would not reach the crafters.
void Wire(const CastContext& cast, CraftersScript& crafters) {
    crafters.gc = cast.controller;
    if (cast.player != nullptr) {
        crafters.player = &cast.player->gameObject();
        crafters.cc = cast.player->cc;
    }
    if (ObrikScript* obrik = cast.controller->obrikScrpt.get()) {
        crafters.obrik = &obrik->gameObject();
        crafters.obrikAgent = obrik->gameObject().GetComponent<engine::NavMeshAgent>();
    }
}

/// The map's zones and their meeting and flee points are the level's; they steer this crafters.
void WireZones(const CastContext& cast, CraftersScript& crafters) {
    for (const PlacedObject& placed : cast.map.objects) {
        if (placed.kind != ObjectKind::CrafterZone) continue;
        engine::GameObject* zone = cast.Level(placed.name);
        if (zone == nullptr) continue;
        auto& steer = ComponentOn<CraftersTriggerScript>(*zone);
        steer.crafters = &crafters;
        // The two points are found by name: a zone placed as "Hall" needs "Hall_Meet" and
        // "Hall_Flee". Renaming a zone in the map means renaming its points too.
        steer.goTarget = cast.Level(placed.name + "_Meet");
        steer.fleeTarget = cast.Level(placed.name + "_Flee");
    }
}

}  // namespace

void CastCrafters(CastContext& cast) {
    engine::GameObject& body = cast.Character(characterNames::crafters);
    CharacterAgent(body, tuning::crafters::startSpeed);
    ContactVolume(body, tuning::agents::triggerRadius, tuning::crafters::contactHeight);
    ComponentOn<engine::AudioSource>(body).group = engine::AudioGroup::Effects;
    auto& crafters = ComponentOn<CraftersScript>(body);
    crafters.aud_Intro = cast.assets.Clip("vo_crafters_intro");
    crafters.aud_Loop = cast.assets.Clip("snd_crafters_loop");
    GiveLook(cast, crafters);
    Wire(cast, crafters);
    WireZones(cast, crafters);
    cast.controller->crafters = &body;
}

}  // namespace game
