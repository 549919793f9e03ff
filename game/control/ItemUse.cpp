/*
 * Dispatches on the id in the selected slot to one handler per item. Handlers that need a target
 * get it from AimedWithinReach, which filters what Aim finds by distance, and then check its tag
 * or name and its script; the scissors call Aim directly. A handler returns early while a
 * condition fails and reaches UsedUp only on a path where the item acts. The slots, wired objects
 * and sounds all live on the controller.
 */
#include "game/control/ItemUse.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "game/Wiring.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/PlaytimeScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/AlarmClockScript.h"
#include "game/teacher/TapePlayerScript.h"
#include "game/world/DoorScript.h"
#include "game/world/SwingingDoorScript.h"

namespace game {

namespace {

// These are the ids stored in the controller's `item` slots, and the same numbers index its name
// and texture tables, so all of them have to change together. 0 is left out because it marks an
// empty slot.
enum ItemId {
    kDuderBar = 1,
    kDoorLock = 2,
    kKeys = 3,
    kSoda = 4,
    kQuarter = 5,
    kTape = 6,
    kAlarmClock = 7,
    kDoorSpray = 8,
    kScissors = 9,
    kBoots = 10,
};

/// A classroom door's script sits on its trigger; aimed at from inside that trigger, the ray
/// meets the leaf, whose child the trigger is.
DoorScript* DoorOf(engine::GameObject& aimed) {
    if (auto* door = aimed.GetComponent<DoorScript>()) return door;
    return aimed.GetComponentInChildren<DoorScript>();
}

}  // namespace

void ItemUse::UseSelected() {
    if (gc_.itemSelected < 0 || gc_.itemSelected >= GameControllerScript::kSlotCount) return;
    switch (gc_.item[static_cast<std::size_t>(gc_.itemSelected)]) {
        case kDuderBar:
            return EatBar();
        case kDoorLock:
            return LockSwingingDoor();
        case kKeys:
            return UnlockDoor();
        case kSoda:
            return DrinkSoda();
        case kQuarter:
            return SpendQuarter();
        case kTape:
            return PlayTape();
        case kAlarmClock:
            return SetAlarm();
        case kDoorSpray:
            return SprayDoor();
        case kScissors:
            return CutWithScissors();
        case kBoots:
            return PutOnBoots();
        default:
            return;  // an empty slot
    }
}

void ItemUse::EatBar() {
    if (!Wired(gc_, gc_.player, "player")) return;
    // Set, not added, so bars do not stack: with maxStamina 100, one bar or two in a row give 200.
    gc_.player->stamina = 2.0f * gc_.player->maxStamina;
    UsedUp();
}

void ItemUse::LockSwingingDoor() {
    engine::GameObject* aimed = AimedWithinReach();
    if (aimed == nullptr || !aimed->CompareTag("SwingingDoor")) return;
    auto* door = aimed->GetComponent<SwingingDoorScript>();
    if (door == nullptr) return;
    door->LockDoor(rules::doorLockSeconds);
    UsedUp();
}

void ItemUse::UnlockDoor() {
    engine::GameObject* aimed = AimedWithinReach();
    if (aimed == nullptr || !aimed->CompareTag("Door")) return;
    DoorScript* door = DoorOf(*aimed);
    // An unlocked door keeps the keys in their slot.
    if (door == nullptr || !door->bDoorLocked) return;
    // Opened by the keys, not by hand: the teacher hears nothing.
    door->UnlockDoor();
    door->OpenDoor();
    UsedUp();
}

void ItemUse::DrinkSoda() {
    // Everything the spray needs is checked before it is created, so a missing reference neither
    // spawns it nor costs the soda. The guilt and the sound come afterwards, and each is skipped
    // on its own if its object is missing.
    if (!gc_.zerurSpray) {
        ReportUnwired(gc_, "zerurSpray");
        return;
    }
    if (!Wired(gc_, gc_.playerTransform, "playerTransform") ||
        !Wired(gc_, gc_.cameraTransform, "cameraTransform")) {
        return;
    }
    // The spray flies where the player looks.
    gc_.context().world.Instantiate(gc_.zerurSpray, gc_.playerTransform->transform().position(),
                                    gc_.cameraTransform->transform().rotation());
    UsedUp();
    if (Wired(gc_, gc_.player, "player")) gc_.player->ResetGuilt("drink", 1.0f);
    if (engine::AudioSource* device = gc_.Device()) device->PlayOneShot(gc_.aud_Soda);
}

void ItemUse::SpendQuarter() {
    engine::GameObject* aimed = AimedWithinReach();
    if (aimed == nullptr) return;
    if (aimed->name == "ZERURMachine") {
        // The quarter goes before the soda arrives. In the other order, full slots would make the
        // soda overwrite the selected quarter, and the reset would then remove the soda.
        UsedUp();
        gc_.CollectItem(kSoda);
    } else if (aimed->name == "DuderMachine") {
        UsedUp();
        gc_.CollectItem(kDuderBar);
    } else if (aimed->name == "PayPhone") {
        // The pay phone plays like a tape player.
        auto* phone = aimed->GetComponent<TapePlayerScript>();
        if (phone == nullptr) return;
        phone->Play();
        UsedUp();
    }
}

void ItemUse::PlayTape() {
    engine::GameObject* aimed = AimedWithinReach();
    if (aimed == nullptr || aimed->name != "TapePlayer") return;
    auto* tape = aimed->GetComponent<TapePlayerScript>();
    if (tape == nullptr) return;
    tape->Play();
    UsedUp();
}

void ItemUse::SetAlarm() {
    if (!gc_.alarmClock) {
        ReportUnwired(gc_, "alarmClock");
        return;
    }
    if (!Wired(gc_, gc_.playerTransform, "playerTransform") ||
        !Wired(gc_, gc_.cameraTransform, "cameraTransform")) {
        return;
    }
    engine::GameObject& clock =
        gc_.context().world.Instantiate(gc_.alarmClock, gc_.playerTransform->transform().position(),
                                        gc_.cameraTransform->transform().rotation());
    // The clock is created at run time, so it gets its teacher from the controller here. A clock
    // without the script still uses up the item.
    if (auto* alarm = clock.GetComponent<AlarmClockScript>()) alarm->obrik = gc_.obrikScrpt;
    UsedUp();
}

void ItemUse::SprayDoor() {
    engine::GameObject* aimed = AimedWithinReach();
    if (aimed == nullptr || !aimed->CompareTag("Door")) return;
    DoorScript* door = DoorOf(*aimed);
    if (door == nullptr) return;
    // Unlike the keys, the spray does not look at the door's lock, so it is spent on a locked door
    // as well as an unlocked one.
    door->SilenceDoor();
    UsedUp();
    if (engine::AudioSource* device = gc_.Device()) device->PlayOneShot(gc_.aud_Spray);
}

void ItemUse::CutWithScissors() {
    if (!Wired(gc_, gc_.player, "player")) return;
    // Tied into the rope game, the scissors cut the rope whatever the player looks at.
    if (gc_.player->jumpRope) {
        gc_.player->DeactivateJumpRope();
        // A missing playtimeScript skips only this reaction; the scissors are still used up.
        if (Wired(gc_, gc_.playtimeScript, "playtimeScript")) gc_.playtimeScript->Disappoint();
        UsedUp();
        return;
    }
    // Zurud Uduve is cut loose from any distance.
    const auto hit = Aim();
    if (!hit || hit->gameObject == nullptr || hit->gameObject->name != "1ro Vizur") return;
    if (!Wired(gc_, gc_.firstPrizeScript, "firstPrizeScript")) return;
    gc_.firstPrizeScript->crazyTime = rules::scissorsSpinSeconds;
    UsedUp();
}

void ItemUse::PutOnBoots() {
    if (!Wired(gc_, gc_.player, "player")) return;
    gc_.player->ActivateBoots();
    // The animation runs on as a coroutine of the controller, so the boots leave the slot without
    // waiting for it to end.
    gc_.StartCoroutine(gc_.BootAnimation());
    UsedUp();
}

std::optional<engine::RaycastHit> ItemUse::Aim() const {
    engine::Context& ctx = gc_.context();
    const engine::Camera* camera = engine::Camera::main(ctx);
    // No main camera counts as hitting nothing, so items that need a target stay in their slots.
    if (camera == nullptr) return std::nullopt;
    const engine::Vec2 centre = engine::ScreenCentre(ctx.screenWidth, ctx.screenHeight);
    return ctx.physics->Raycast(camera->ScreenPointToRay(centre));
}

engine::GameObject* ItemUse::AimedWithinReach() const {
    if (!Wired(gc_, gc_.playerTransform, "playerTransform")) return nullptr;
    const auto hit = Aim();
    if (!hit || hit->transform == nullptr) return nullptr;
    // Measured to the aimed-at object's own position, never to the point hit.
    const float distance =
        glm::distance(gc_.playerTransform->transform().position(), hit->transform->position());
    // A distance equal to the reach still passes. Since the object's origin counts, with a reach
    // of 10 a wide object whose surface is hit at 9 but whose origin lies 11 away is refused.
    if (distance > rules::itemReach) return nullptr;
    return &hit->transform->gameObject();
}

void ItemUse::UsedUp() {
    gc_.ResetItem();
}

}  // namespace game
