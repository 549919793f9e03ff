/*
 * Assembles the principal from parts: a walking agent, a wider contact volume, the voice clips,
 * the references its script works with and a picture. CastPrincipal runs the helpers, which take
 * what they need from the shared cast. They dereference the cast's controller and player and read
 * fields of both, so this must run after the builders that fill those in, and after the bully's,
 * which is looked up by name. At the end the controller is given the finished object.
 */
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/BullyScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AudioQueueScript.h"
#include "game/teacher/ObrikScript.h"

namespace game {

namespace {

using engine::GameObject;

/// A volume reaching past the agent: its touch is what catches the player, and it must meet the
/// office's trigger and the bully's.
void GiveContact(GameObject& principal) {
    principal.tag = "NPC";  // opens classroom doors on its way to the player
    auto& contact = ComponentOn<engine::CapsuleCollider>(principal);
    contact.isTrigger = true;
    contact.radius = tuning::agents::triggerRadius;
    contact.height = tuning::principal::contactHeight;
    // Lifting the centre by half the height makes the capsule stand on the object's origin instead
    // of being sunk halfway below it.
    contact.center = {0.0f, 0.5f * tuning::principal::contactHeight, 0.0f};
}

void GiveVoice(const CastContext& cast, PrincipalScript& principal) {
    GameObject& body = principal.gameObject();
    ComponentOn<engine::AudioSource>(body).group = engine::AudioGroup::Effects;
    ComponentOn<AudioQueueScript>(body);
    const SceneAssets& a = cast.assets;
    // Each time clip speaks the lock time it stands beside.
    for (std::size_t i = 0; i < principal.audTimes.size(); ++i) {
        // The id comes from the lockTime value, not from the index, so a changed lock time needs a
        // clip under the new number. The loop runs to the size of audTimes, and lockTime must have
        // at least as many entries.
        principal.audTimes[i] =
            a.Clip("vo_principal_time_" + std::to_string(principal.lockTime[i]));
    }
    for (std::size_t i = 0; i < principal.audScolds.size(); ++i) {
        // Clip numbers start at 1: entry 0 takes vo_principal_scold_1.
        principal.audScolds[i] = a.Clip("vo_principal_scold_" + std::to_string(i + 1));
    }
    principal.audDetention = a.Clip("vo_principal_detention");
    principal.audNoDrinking = a.Clip("vo_principal_no_drinking");
    principal.audNoBullying = a.Clip("vo_principal_no_bullying");
    principal.audNoFaculty = a.Clip("vo_principal_no_faculty");
    principal.audNoLockers = a.Clip("vo_principal_no_lockers");
    principal.audNoRunning = a.Clip("vo_principal_no_running");
    principal.audNoStabbing = a.Clip("vo_principal_no_stabbing");
    principal.audNoEscaping = a.Clip("vo_principal_no_escaping");
    principal.aud_Whistle = a.Clip("snd_whistle");
    principal.aud_Delay = a.Clip("vo_principal_delay");
}

void Wire(const CastContext& cast, PrincipalScript& principal) {
    PlayerScript& player = *cast.player;
    principal.player = &player.gameObject();
    principal.playerScript = &player;
    // This and the door are read from the player as they stand now, so the player must have them
    // already.
    principal.cc = player.cc;
    principal.officeDoor = player.door;
    if (ObrikScript* obrik = cast.controller->obrikScrpt.get()) {
        // The principal wanders with Obrik's own picker and target. With no Obrik script these
        // three fields stay untouched.
        principal.obrikScript = obrik;
        principal.wanderer = obrik->wanderer;
        principal.wanderTarget = obrik->wanderTarget;
    }
    // The bully's own builder made it, before this one.
    if (GameObject* bully = cast.ctx.world.Find(characterNames::bully)) {
        principal.bully = bully;
        principal.bullyScript = bully->GetComponent<BullyScript>();
    }
}

}  // namespace

void CastPrincipal(CastContext& cast) {
    GameObject& principal = cast.Character(characterNames::principal);
    CharacterAgent(principal, tuning::principal::agentSpeed);
    GiveContact(principal);
    auto& script = ComponentOn<PrincipalScript>(principal);
    GiveVoice(cast, script);
    Wire(cast, script);
    // The finale swaps the picture on the principal's first child.
    if (principal.transform().children().empty()) {
        // Made only when there is no child yet, so a picture that is already first stays first.
        GameObject& look = cast.ctx.world.CreateObject("Sprite");
        look.transform().SetParent(&principal.transform(), false);
        look.AddComponent<engine::SpriteRenderer>().sprite =
            cast.assets.Sprite("spr_principal_awake");
        look.AddComponent<Billboard>();
    }
    cast.controller->principal = &principal;
}

}  // namespace game
