#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastMagicStudent(CastContext& cast) {
    engine::GameObject& magic = cast.Character(characterNames::magicStudent);
    cast.controller->magicStudentHelper = &magic;
    cast.player->msh = &ComponentOn<MagicStudentHelper>(magic);
}

}  // namespace game
