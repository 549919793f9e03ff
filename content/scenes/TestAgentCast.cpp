#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "game/control/GameControllerScript.h"

namespace game {

void CastTestAgent(CastContext& cast) {
    cast.controller->TestEnemy = &cast.Character(characterNames::testAgent);
}

}  // namespace game
