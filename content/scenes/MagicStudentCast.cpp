#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/core/Context.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/HuggingScript.h"
#include "game/characters/MagicScript.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {

/// The spell: a flying trigger at chest height. It is the one rigid body of the school, so it
/// alone carries the hugging component: Zurud Uduve driving through a spell sweeps it along.
/// The characters are navigation agents, which no push moves.
engine::GameObject& MagicSpellTemplate(engine::Context& ctx) {
    namespace t = tuning::addedCharacters;
    const SceneAssets assets(ctx);
    engine::GameObject& spell = ctx.world.CreateObject("Magic");
    // Not in the way of aiming or of anybody's sight.
    spell.layer = tuning::layers::ignoreRaycast;
    spell.AddComponent<engine::Rigidbody>();
    auto& volume = spell.AddComponent<engine::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = t::spellRadius;
    volume.center = {0.0f, t::spellHeight, 0.0f};
    engine::GameObject& look = ctx.world.CreateObject("Sprite");
    look.layer = spell.layer;
    look.transform().SetParent(&spell.transform(), false);
    look.transform().SetLocalPosition({0.0f, t::spellHeight, 0.0f});
    look.AddComponent<engine::SpriteRenderer>().sprite = assets.Sprite("spr_spell");
    look.AddComponent<Billboard>();
    spell.AddComponent<MagicScript>().speed = t::spellSpeed;
    spell.AddComponent<HuggingScript>();
    return spell;
}

}  // namespace

void CastMagicStudent(CastContext& cast) {
    engine::GameObject& magic = cast.Character(characterNames::magicStudent);
    CharacterAgent(magic, tuning::addedCharacters::magicStudentSpeed);
    auto& student = ComponentOn<MagicStudentHelper>(magic);
    student.normalSp = cast.assets.Sprite("spr_magic_student_normal");
    student.startThrowingMagic = cast.assets.Sprite("spr_magic_student_windup");
    student.throwMagic = cast.assets.Sprite("spr_magic_student_throw");
    student.spriteRend = &CharacterLook(cast, magic, student.normalSp);
    student.magicObject = MagicSpellTemplate;
    student.player = &cast.player->gameObject();
    if (!student.audioDevice) student.audioDevice = &magic.AddComponent<engine::AudioSource>();
    student.aud_Throw = cast.assets.Clip("snd_throw");
    if (AILocationSelectorScript* picker = Wanderer(cast, magic)) {
        student.wanderer = picker;
        student.wanderTarget = &picker->gameObject();
    }
    cast.controller->magicStudentHelper = &magic;
    cast.player->msh = &student;
}

}  // namespace game
