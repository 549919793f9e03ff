#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/characters/ReduzuScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastReduzu(CastContext& cast) {
    engine::GameObject& reduzu = cast.Character(characterNames::tier);
    auto& tier = ComponentOn<ReduzuScript>(reduzu);
    if (!tier.audioDevice) tier.audioDevice = &reduzu.AddComponent<engine::AudioSource>();
    if (!tier.aud_Tie) tier.aud_Tie = cast.assets.Clip("snd_tie");
    cast.controller->redUzu = &reduzu;
    cast.player->redUzuScript = &tier;
}

}  // namespace game
