#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastZurudUduve(CastContext& cast) {
    engine::GameObject& hugger = cast.Character(characterNames::hugger);
    cast.controller->firstPrizeScript = &ComponentOn<FirstPrizeScript>(hugger);
    cast.player->firstPrizeTransform = &hugger;
    cast.player->firstPrize = &CharacterAgent(hugger, tuning::zurudUduve::normSpeed);
}

}  // namespace game
