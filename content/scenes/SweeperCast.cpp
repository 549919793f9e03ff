/*
 * Fits out the sweeper with an agent, a touch volume, a voice, a picture and its script, and makes
 * it known to the controller and the player. It has no marker of its own but borrows the
 * teacher's, so the teacher has to be cast before it.
 */
#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/SweepScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"

namespace game {

void CastSweeper(CastContext& cast) {
    engine::GameObject& sweeper = cast.Character(characterNames::sweeper);
    cast.controller->gottaSweep = &sweeper;
    // Same member name, different thing: the controller holds the object, the player its agent.
    cast.player->gottaSweep = &CharacterAgent(sweeper, tuning::sweeper::speed);
    // Its wide touch is what carries the player and the characters along.
    ContactVolume(sweeper, tuning::sweeper::triggerRadius, tuning::sweeper::contactHeight);
    ComponentOn<engine::AudioSource>(sweeper).group = engine::AudioGroup::Effects;
    CharacterLook(cast, sweeper, cast.assets.Sprite("spr_sweeper"));
    auto& sweep = ComponentOn<SweepScript>(sweeper);
    sweep.aud_Sweep = cast.assets.Clip("snd_sweep");
    sweep.aud_Intro = cast.assets.Clip("vo_sweeper_intro");
    // Copied once; with no teacher yet, both wander members stay as they were.
    if (ObrikScript* obrik = cast.controller->obrikScrpt.get()) {
        sweep.wanderer = obrik->wanderer;
        sweep.wanderTarget = obrik->wanderTarget;
    }
}

}  // namespace game
