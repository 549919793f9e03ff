#include <memory>

#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "game/characters/PlaytimeScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastVureruvi(CastContext& cast) {
    engine::GameObject& vureruvi = cast.Character(characterNames::ropeSkipper);
    auto& playtime = ComponentOn<PlaytimeScript>(vureruvi);
    ComponentOn<engine::AudioSource>(vureruvi).group = engine::AudioGroup::Effects;
    playtime.aud_Sad = cast.assets.Clip("vo_vureruvi_sad");
    // Scissors disappoint it: the animator holds the "disappointed" bool the rope game reads.
    auto look = std::make_shared<engine::AnimatorController>();
    look->name = "Vureruvi";
    look->states = {
        {.name = "Play", .frames = {cast.assets.Sprite("spr_vureruvi_normal")}},
        {.name = "Disappointed", .frames = {cast.assets.Sprite("spr_vureruvi_disappointed")}}};
    look->transitions = {
        {.from = "Play", .to = "Disappointed", .bools = {{"disappointed", true}}},
        {.from = "Disappointed", .to = "Play", .bools = {{"disappointed", false}}}};
    look->bools = {{"disappointed", false}};
    auto& animator = ComponentOn<engine::Animator>(vureruvi);
    animator.controller = look;
    playtime.animator = &animator;
    cast.controller->playtimeScript = &playtime;
    cast.player->playtime = &playtime;
}

}  // namespace game
