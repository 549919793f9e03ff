#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/PlaytimeScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastVureruvi(CastContext& cast) {
    engine::GameObject& vureruvi = cast.Character(characterNames::ropeSkipper);
    auto& playtime = ComponentOn<PlaytimeScript>(vureruvi);
    ComponentOn<engine::AudioSource>(vureruvi).group = engine::AudioGroup::Effects;
    playtime.aud_Sad = cast.assets.Clip("vo_vureruvi_sad");
    cast.controller->playtimeScript = &playtime;
    cast.player->playtime = &playtime;
}

}  // namespace game
