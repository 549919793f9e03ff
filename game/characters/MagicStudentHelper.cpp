#include "game/characters/MagicStudentHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/TickDown.h"
#include "game/Wiring.h"
#include "game/characters/MagicScript.h"
#include "game/characters/Roaming.h"
#include "game/player/PlayerScript.h"
#include "game/sight/SightLine.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

void MagicStudentHelper::Inspect(engine::Inspector& in) {
    in.Field("spriteRend", spriteRend);
    in.Field("startThrowingMagic", startThrowingMagic);
    in.Field("throwMagic", throwMagic);
    in.Field("normalSp", normalSp);
    // A template is code, not data: scripts see whether one is wired.
    in.Computed("magicObject",
                [this] { return engine::FieldValue(static_cast<bool>(magicObject)); });
    in.Field("seesPlayer", seesPlayer);
    in.Field("timeSeenPlayer", timeSeenPlayer);
    in.Field("player", player);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("audioDevice", audioDevice);
    in.Field("aud_Throw", aud_Throw);
    in.Field("coolDown", coolDown);
    in.Field("magicCooldown", magicCooldown);
    in.Field("agent", agent);
    in.Operation("Wander", this, &MagicStudentHelper::Wander);
}

void MagicStudentHelper::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    Wander();
}

void MagicStudentHelper::FixedUpdate() {
    const bool sees =
        Wired(*this, player, "player") &&
        CharacterSeesPlayer(context(), transform().position(), player->transform().position());
    if (sees && magicCooldown <= 0.0f) {
        seesPlayer = true;
        return;
    }
    seesPlayer = false;
    Roam().Step();
}

void MagicStudentHelper::Update() {
    const float dt = context().time.deltaTime();
    Watch(dt);
    Roam().CountDown(dt);
    TickDown(magicCooldown, dt);
    if (magicCooldown <= 0.0f) magicCooldown = 0.0f;
}

void MagicStudentHelper::Watch(float dt) {
    // A physics step without sight clears the flag, and with it the count.
    if (!seesPlayer) {
        timeSeenPlayer = 0.0f;
        return;
    }
    timeSeenPlayer += dt;
    if (timeSeenPlayer >= kWatchSeconds) StartThrow();
}

void MagicStudentHelper::StartThrow() {
    seesPlayer = false;
    timeSeenPlayer = 0.0f;
    Halt(true);
    magicCooldown = kThrowCooldown;
    StartCoroutine(ThrowMagic());
}

engine::Routine MagicStudentHelper::ThrowMagic() {
    Show(startThrowingMagic);
    co_await engine::WaitForSeconds(kWindUpSeconds);
    Show(throwMagic);
    Throw();
    co_await engine::WaitForSeconds(kFollowThroughSeconds);
    Show(normalSp);
    Halt(false);
}

void MagicStudentHelper::Throw() {
    if (audioDevice && aud_Throw) audioDevice->PlayOneShot(aud_Throw);
    if (!Wired(*this, magicObject, "magicObject")) return;
    engine::GameObject& spell =
        context().world.Instantiate(magicObject, transform().position(), transform().rotation());
    if (!player) return;
    if (auto* magic = spell.GetComponent<MagicScript>()) {
        magic->playerScrpt = player->GetComponent<PlayerScript>();
    }
    engine::Vec3 aim = player->transform().position();
    aim.y = spell.transform().position().y;
    spell.transform().LookAt(aim);
}

void MagicStudentHelper::Show(const std::shared_ptr<engine::Sprite>& picture) {
    if (spriteRend) spriteRend->sprite = picture;
}

void MagicStudentHelper::Halt(bool stopped) {
    if (agent) agent->isStopped = stopped;
}

void MagicStudentHelper::Wander() {
    Roam().Wander();
}

Roaming MagicStudentHelper::Roam() {
    return Roaming{*this, wanderer, wanderTarget, agent, coolDown};
}

}  // namespace game
