#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "game/control/GameControllerScript.h"

namespace game {

void CastCrafters(CastContext& cast) {
    cast.controller->crafters = &cast.Character(characterNames::crafters);
}

}  // namespace game
