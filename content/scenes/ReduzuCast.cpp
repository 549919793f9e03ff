/*
 * Builds the reduzu from an agent, a contact volume, a picture, a voice and a wander picker, then
 * registers it with both the controller and the player, so those two must already be in the cast.
 */
#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/characters/ReduzuScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

void CastReduzu(CastContext& cast) {
    engine::GameObject& reduzu = cast.Character(characterNames::tier);
    CharacterAgent(reduzu, tuning::addedCharacters::reduzuSpeed);
    // The player's capsule meeting this volume is what ties the player up.
    ContactVolume(reduzu, tuning::agents::triggerRadius, tuning::agents::contactHeight);
    CharacterLook(cast, reduzu, cast.assets.Sprite("spr_reduzu"));
    auto& tier = ComponentOn<ReduzuScript>(reduzu);
    // The device and the clip are filled in only while empty, so one set earlier is kept.
    if (!tier.audioDevice) tier.audioDevice = &reduzu.AddComponent<engine::AudioSource>();
    if (!tier.aud_Tie) tier.aud_Tie = cast.assets.Clip("snd_tie");
    // Without a picker both wander fields stay as they were.
    if (AILocationSelectorScript* picker = Wanderer(cast, reduzu)) {
        tier.wanderer = picker;
        tier.wanderTarget = &picker->gameObject();
    }
    cast.controller->redUzu = &reduzu;
    cast.player->redUzuScript = &tier;
}

}  // namespace game
