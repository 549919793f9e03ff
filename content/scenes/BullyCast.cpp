#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/BullyScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/ObrikScript.h"

namespace game {

namespace {

using engine::GameObject;

/// Its volume, from the floor to the ceiling, is what the player walks into and the principal's
/// sight meets; the body that stands in the way is a child on the characters' layer, so it
/// hides nobody from anybody.
void GiveVolumes(const CastContext& cast, GameObject& bully) {
    bully.layer = tuning::layers::level;
    ContactVolume(bully, tuning::bully::triggerRadius, tuning::bully::volumeHeight).center =
        engine::Vec3{0.0f};
    if (!tuning::bully::solidBody) return;
    GameObject& body = cast.ctx.world.CreateObject("Body");
    body.layer = tuning::layers::characters;
    body.transform().SetParent(&bully.transform(), false);
    auto& solid = body.AddComponent<engine::CapsuleCollider>();
    solid.radius = tuning::bully::bodyRadius;
    solid.height = tuning::bully::volumeHeight;
}

/// The bully looks from 4 above where it stands towards the player's centre, so its line
/// always crosses the player 4 above the player's centre, just over the capsule, which has to
/// stay under the door lintels. A solid crown there, on the player's own object (its capsule
/// never bumps into its own colliders), is what that line meets.
void CrownThePlayer(const CastContext& cast) {
    if (cast.player == nullptr) return;
    auto& crown = cast.player->gameObject().AddComponent<engine::BoxCollider>();
    crown.size = tuning::bully::crownSize;
    const float above = tuning::bully::crownBottom - tuning::player::standHeight;
    crown.center = {0.0f, above + 0.5f * tuning::bully::crownSize.y, 0.0f};
}

void GiveVoice(const CastContext& cast, BullyScript& bully) {
    ComponentOn<engine::AudioSource>(bully.gameObject()).group = engine::AudioGroup::Effects;
    const SceneAssets& a = cast.assets;
    bully.aud_Taunts = {a.Clip("vo_bully_taunt_1"), a.Clip("vo_bully_taunt_2")};
    bully.aud_Thanks = {a.Clip("vo_bully_thanks_1"), a.Clip("vo_bully_thanks_2")};
    bully.aud_Denied = a.Clip("vo_bully_denied");
}

void Wire(const CastContext& cast, BullyScript& bully) {
    bully.gc = cast.controller;
    if (cast.player != nullptr) bully.player = &cast.player->gameObject();
    if (cast.controller == nullptr) return;
    if (ObrikScript* obrik = cast.controller->obrikScrpt.get()) {
        bully.wanderer = obrik->wanderer;
        bully.wanderTarget = obrik->wanderTarget;
    }
}

}  // namespace

void CastBully(CastContext& cast) {
    GameObject& bully = cast.Character(characterNames::bully);
    GiveVolumes(cast, bully);
    // It stands above its wander point; its picture stands on the floor.
    CharacterLook(cast, bully, cast.assets.Sprite("spr_bully"))
        .transform()
        .SetLocalPosition({0.0f, -rules::bullyRaise, 0.0f});
    auto& script = ComponentOn<BullyScript>(bully);
    CrownThePlayer(cast);
    GiveVoice(cast, script);
    Wire(cast, script);
}

}  // namespace game
