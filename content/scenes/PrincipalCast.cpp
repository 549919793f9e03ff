#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/core/Context.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/PrincipalScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/player/PlayerScript.h"

namespace game {

void CastPrincipal(CastContext& cast) {
    engine::GameObject& principal = cast.Character(characterNames::principal);
    CharacterAgent(principal, tuning::principal::agentSpeed);
    ComponentOn<PrincipalScript>(principal);
    // The finale swaps the picture on the principal's first child.
    if (principal.transform().children().empty()) {
        engine::GameObject& look = cast.ctx.world.CreateObject("Sprite");
        look.transform().SetParent(&principal.transform(), false);
        look.AddComponent<engine::SpriteRenderer>().sprite =
            cast.assets.Sprite("spr_principal_awake");
        look.AddComponent<Billboard>();
    }
    cast.controller->principal = &principal;
}

}  // namespace game
