#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastSweeper(CastContext& cast) {
    engine::GameObject& sweeper = cast.Character(characterNames::sweeper);
    cast.controller->gottaSweep = &sweeper;
    cast.player->gottaSweep = &CharacterAgent(sweeper, tuning::sweeper::speed);
}

}  // namespace game
